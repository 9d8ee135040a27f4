#pragma once

#include "engine/core/Service.h"

#include <string_view>

namespace Engine {

/// Never fails towards the caller.
class CrashReporter : public Service<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    /// Whether crashes and escaped exceptions are recorded; off at first. Keys and lines are taken either way.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace Engine
