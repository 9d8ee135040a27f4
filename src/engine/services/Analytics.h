#pragma once

#include "engine/core/Service.h"

#include <string_view>

namespace Engine {

/// Never fails towards the caller.
class Analytics : public Service<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
};

} // namespace Engine
