#pragma once

#include "engine/services/MobileServices.h"

namespace Desktop {

/// The desktop's analytics, crash reports and remote configuration are part of the program, so nothing can be missing.
class DesktopMobileServices final : public Engine::MobileServices {
public:
    Engine::Task<Status> CheckAndFixDependencies() override {
        return Engine::Task<Status>::Completed(Status::Available);
    }
};

} // namespace Desktop
