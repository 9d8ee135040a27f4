#pragma once

namespace Vantor {

class CanvasStack;

/// Lets the player rate the app in the store's own flow. The review flags of the save are not touched.
namespace AppReviewRequest {

/// Asks first with an OK/Cancel box; OK starts the flow. Always true.
bool RequestReviewWithConfirm(CanvasStack& canvasStack);
/// Starts the flow at once. It ends with the stack's object, and quietly when the store declines.
void RequestReview(CanvasStack& canvasStack);

} // namespace AppReviewRequest
} // namespace Vantor
