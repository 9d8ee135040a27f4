#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A handle to a class of a native plug-in; destroying it releases the class.
class NativeClass {
public:
    virtual ~NativeClass() = default;

    /// Calls a static method and gives its text result, if it has one. Throws when no method has that name and number
    /// of arguments, or when the method fails.
    virtual std::optional<std::string> CallStatic(std::string_view method, std::span<const std::string> arguments) = 0;
};

class NativeBridge : public Service<NativeBridge> {
public:
    virtual ~NativeBridge() = default;

    /// Throws when there is no class of that fully qualified name.
    virtual std::unique_ptr<NativeClass> OpenClass(std::string_view name) = 0;
};

} // namespace Engine
