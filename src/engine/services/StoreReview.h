#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"

#include <string>

namespace Engine {

/// The store's own flow in which the player rates the app. Whether the player did is never told.
class StoreReview : public Service<StoreReview> {
public:
    /// What the store hands back for one flow.
    struct Flow {
        std::string token;
    };

    virtual ~StoreReview() = default;

    /// Fails when the store will not show one now.
    virtual Task<Flow> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(const Flow& flow) = 0;
};

} // namespace Engine
