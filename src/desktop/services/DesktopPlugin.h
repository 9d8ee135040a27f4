#pragma once

#include "engine/services/NativeBridge.h"

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

namespace Desktop {

/// The desktop's version of the native plug-in. Sharing a picture copies it to the pictures folder and opens it;
/// sharing a text starts an e-mail.
class DesktopPlugin final : public Engine::NativeBridge {
public:
    /// `picturesFolder` is asked only when a picture is shared.
    explicit DesktopPlugin(std::function<std::filesystem::path()> picturesFolder);

    std::unique_ptr<Engine::NativeClass> OpenClass(std::string_view name) override;

private:
    class ClassHandle;
    using Arguments = std::span<const std::string>;
    using Method = std::function<std::optional<std::string>(Arguments)>;
    /// By name and number of arguments.
    using Methods = std::map<std::pair<std::string_view, std::size_t>, Method>;

    std::map<std::string_view, Methods> _classes;
};

} // namespace Desktop
