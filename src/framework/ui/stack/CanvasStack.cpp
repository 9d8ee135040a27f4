/*
 * Keeps the open screens in order and drives each through its life. A push lists the screen, then
 * plays its opening; a removal unlists it at once, then plays its closing and destroys it. Hooks
 * run before the matching events at each step, and the animations report back through callbacks
 * that clear the shared animating flag.
 */
#include "framework/ui/stack/CanvasStack.h"

#include <algorithm>

namespace Vantor {

CanvasStack::CanvasStack(Wiring wiring)
    : _baseOrderInLayer(wiring.baseOrderInLayer), _sortingOrderStride(wiring.sortingOrderStride), _root(wiring.root),
      _separatorTemplate(std::move(wiring.separatorTemplate)) {}

bool CanvasStack::CanvasExists(const StackableCanvas* canvas) const {
    return canvas && std::ranges::find(_stack, canvas, &Engine::Ref<StackableCanvas>::Get) != _stack.end();
}

StackableCanvas& CanvasStack::Push(StackableCanvas& canvas) {
    // Set before the first hook, because hooks may already ask the screen for its stack.
    canvas._canvasStack = this;
    canvas.ActivateRaycaster();
    canvas.OnCanvasEventBeforePushToStack();
    canvas.Event().OnBeforePushedToStack.Raise();

    // As first sibling the separator lies behind the screen's own content.
    _separatorTemplate.Instantiate(canvas.Object()).SetAsFirstSibling();
    canvas.Object().SetParent(_root);
    canvas.Object().Get<Engine::RectTransform>().Placement() = {};
    // Must come before the screen is listed, or the order would be computed from the screen itself
    // instead of the one below.
    canvas.UpdateSortingOrder(Canvas().SortingLayerId(), CalcNextCanvasSortingOrder(canvas));
    _stack.emplace_back(canvas);
    canvas.OnCanvasEventAfterPushToStack();
    canvas.Event().OnAfterPushedToStack.Raise();

    // Set before the animation starts: the default one calls back at once, and setting the flag
    // afterwards would leave it on.
    _isCanvasAnimating = true;
    canvas.PlayOpenCanvasSubAnimation();
    // The screen is below this stack's object, so the stack is there for as long as the screen is.
    canvas.PlayOpenAnimation({&canvas, [this, &canvas] { FinishOpening(canvas); }});
    OnStackPushed.Raise(typeid(canvas), *this);
    return canvas;
}

StackableCanvas& CanvasStack::PushTemplate(const Engine::Template& canvasTemplate) {
    return Push(canvasTemplate.Instantiate(_root).Get<StackableCanvas>());
}

bool CanvasStack::Remove(StackableCanvas* canvas) {
    // Also makes a second removal harmless while the screen is still closing, since it is no
    // longer listed.
    if (!CanvasExists(canvas))
        return false;
    canvas->OnCanvasEventInvalidateInput();
    canvas->OnCanvasEventBeforePoppedFromStack();
    canvas->Event().OnBeforePoppedFromStack.Raise();

    std::erase_if(_stack, [canvas](const auto& listed) { return listed.Get() == canvas; });
    canvas->OnCanvasEventAfterPoppedFromStack();
    canvas->Event().OnAfterPoppedFromStack.Raise();
    // Cleared only now, so that the hooks and events above still find the stack.
    canvas->_canvasStack = {};

    _isCanvasAnimating = true;
    // Without its raycaster the closing screen lets pointers through to what lies below.
    if (!canvas->BlocksInputWhileClosing())
        canvas->DeactivateRaycaster();
    canvas->PlayCloseCanvasSubAnimation();
    canvas->PlayCloseAnimation({canvas, [this, canvas] { FinishClosing(*canvas); }});
    return true;
}

StackableCanvas* CanvasStack::Swap(StackableCanvas* source, StackableCanvas* destination,
                                   bool disableTopCanvasCallback) {
    if (!destination)
        return nullptr;
    // Silences the source's events, including those of its closing and destruction. Its hooks
    // still run.
    if (disableTopCanvasCallback && CanvasExists(source))
        source->Event().Clear();
    Remove(source);
    return &Push(*destination);
}

StackableCanvas* CanvasStack::SwapTemplate(StackableCanvas* source, const Engine::Template& destinationTemplate,
                                           bool disableTopCanvasCallback) {
    // The destination is instantiated before the source is removed, but gets its hooks only after.
    return Swap(source, &destinationTemplate.Instantiate(_root).Get<StackableCanvas>(), disableTopCanvasCallback);
}

void CanvasStack::Clear() {
    for (; HasCanvas(); _stack.pop_back())
        _stack.back()->Object().Destroy();
}

int CanvasStack::CalcNextCanvasSortingOrder(const StackableCanvas& canvas) const {
    const int below = TopCanvas() ? TopCanvas()->SortingOrder() : _baseOrderInLayer;
    // With base 0 and stride 10, the first screen gets 10 and the second 20. An offset of 3 on the
    // second makes it 23, and the third then gets 33.
    return below + _sortingOrderStride + canvas.SortOrderOffset();
}

void CanvasStack::FinishOpening(StackableCanvas& canvas) {
    _isCanvasAnimating = false;
    canvas.OnCanvasEventOpenAnimationFinished();
    canvas.Event().OnAfterOpenAnimation.Raise();
}

void CanvasStack::FinishClosing(StackableCanvas& canvas) {
    // This only takes effect at the end of the frame. Asked for first, it holds even when a handler below throws,
    // which would otherwise leave an invisible message box swallowing all input.
    canvas.Object().Destroy();

    _isCanvasAnimating = false;
    canvas.OnCanvasEventCloseAnimationFinished();
    canvas.Event().OnAfterCloseAnimation.Raise();

    // Raised from a copy, so a handler that clears the screen's events does not cut off the
    // remaining ones.
    const StackableCanvasEvent taken = canvas.Event();
    taken.OnBeforeDestroyed.Raise();
    taken.OnAfterDestroyed.Raise();
    OnStackPopped.Raise(typeid(canvas), *this);
}

} // namespace Vantor
