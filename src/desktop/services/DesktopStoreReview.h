#pragma once

#include "engine/services/StoreReview.h"

#include <string>

namespace Desktop {

/// There is no rating dialog on a desktop: the flow opens the app's page in the store with the system's opener.
class DesktopStoreReview final : public Engine::StoreReview {
public:
    explicit DesktopStoreReview(std::string packageId) : _packageId(std::move(packageId)) {}

    Engine::Task<Flow> RequestReviewFlow() override;
    Engine::Task<> LaunchReviewFlow(const Flow& flow) override;

private:
    std::string _packageId;
};

} // namespace Desktop
