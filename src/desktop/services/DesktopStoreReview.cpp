/*
 * Serves the review in two steps: the request puts the store page's address into the flow's token,
 * or fails if there is no package id, and the launch opens that token.
 */
#include "desktop/services/DesktopStoreReview.h"

#include "engine/services/Application.h"

#include <stdexcept>

namespace Desktop {

Engine::Task<Engine::StoreReview::Flow> DesktopStoreReview::RequestReviewFlow() {
    Engine::Task<Flow> request;
    if (_packageId.empty())
        request.Fail(std::make_exception_ptr(std::runtime_error("The app has no page in the store")));
    else
        request.Complete({.token = "https://play.google.com/store/apps/details?id=" + _packageId});
    return request;
}

Engine::Task<> DesktopStoreReview::LaunchReviewFlow(const Flow& flow) {
    Engine::Application::Current().OpenUrl(flow.token);
    return Engine::Task<>::Completed();
}

} // namespace Desktop
