/*
 * Checks the device's mobile services in a coroutine and starts the services that depend on them
 * only if the status is Available.
 */
#include "app/CloudServicesManager.h"

#include "data/RemoteConfig.h"
#include "engine/core/Scheduler.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/MobileServices.h"
#include "platform/AnalyticsManager.h"

namespace Vantor::CloudServicesManager {
namespace {

using namespace Engine;

Routine SwitchOn() {
    // One try spans all the steps, so a throw from RemoteConfig::Initialize leaves analytics
    // started and crash collection untouched.
    try {
        const MobileServices::Status status = co_await MobileServices::Current().CheckAndFixDependencies();
        if (status != MobileServices::Status::Available)
            co_return;
        AnalyticsManager::Initialize();
        RemoteConfig::Initialize();
        CrashReporter::Current().SetCollectionEnabled(true);
    } catch (const std::exception&) {
        // The game is whole without them.
    }
}

} // namespace

void Initialize() {
    Scheduler::Start(Owner::None(), SwitchOn());
}

} // namespace Vantor::CloudServicesManager
