/*
 * Runs the store's review in two steps inside a coroutine: it requests a flow, then launches it,
 * looking once a frame whether each task is done. Both public functions end in the same routine,
 * started on the canvas stack.
 */
#include "app/AppReviewRequest.h"

#include "engine/services/StoreReview.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/stack/CanvasStack.h"

#include <optional>

namespace Vantor::AppReviewRequest {
namespace {

using Engine::StoreReview;

Engine::Routine Review() {
    const Engine::Task<StoreReview::Flow> request = StoreReview::Current().RequestReviewFlow();
    while (!request.IsDone())
        co_await Engine::NextFrame();
    std::optional<StoreReview::Flow> flow;
    try {
        // A failed request surfaces here as an exception and ends the routine before anything is
        // launched.
        flow = request.Result();
    } catch (const std::exception&) {
        co_return;
    }
    const Engine::Task<> launch = StoreReview::Current().LaunchReviewFlow(*flow);
    while (!launch.IsDone())
        co_await Engine::NextFrame();
}

} // namespace

bool RequestReviewWithConfirm(CanvasStack& canvasStack) {
    // The empty last argument gives Cancel no action of its own.
    CanvasHelper::OpenMessageBoxOkCancelWithKey(&canvasStack, "app_review_confirm_title", "app_review_confirm_body",
                                                {&canvasStack, [&canvasStack] { RequestReview(canvasStack); }}, {});
    return true;
}

void RequestReview(CanvasStack& canvasStack) {
    canvasStack.StartRoutine(Review());
}

} // namespace Vantor::AppReviewRequest
