#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"

namespace Engine {

/// What analytics, crash reports and remote configuration need of the device.
class MobileServices : public Service<MobileServices> {
public:
    enum class Status { Available, Unavailable };

    virtual ~MobileServices() = default;

    /// May try to repair what is missing before it answers.
    virtual Task<Status> CheckAndFixDependencies() = 0;
};

} // namespace Engine
