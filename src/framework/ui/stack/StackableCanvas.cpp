/*
 * Gives every screen its link to the stack, its sorting and its input switch. The stack calls most
 * of this during a push or removal; a screen itself starts only its own removal, which goes back
 * through the stack.
 */
#include "framework/ui/stack/StackableCanvas.h"

#include "framework/ui/stack/CanvasStack.h"
#include "framework/ui/stack/CanvasSubAnimation.h"

namespace Vantor {

StackableCanvas::StackableCanvas(Wiring wiring)
    : _sortOrderOffset(wiring.sortOrderOffset), _subAnimations(std::move(wiring.subAnimations)) {}

void StackableCanvas::RemoveFromStack() {
    if (_canvasStack)
        _canvasStack->Remove(this);
}

void StackableCanvas::ActivateRaycaster() {
    // The raycaster is optional; a screen without one is left as it is.
    if (Engine::GraphicRaycaster* raycaster = GraphicRaycaster())
        raycaster->SetEnabled(true);
}

void StackableCanvas::DeactivateRaycaster() {
    if (Engine::GraphicRaycaster* raycaster = GraphicRaycaster())
        raycaster->SetEnabled(false);
}

void StackableCanvas::UpdateSortingOrder(int sortingLayerId, int sortingOrder) {
    // Makes the canvas use its own layer and order instead of its parent's.
    Canvas().SetOverrideSorting(true);
    Canvas().SetSortingLayerId(sortingLayerId);
    Canvas().SetSortingOrder(sortingOrder);
}

void StackableCanvas::PlayOpenCanvasSubAnimation() {
    for (CanvasSubAnimation* animation : _subAnimations)
        animation->PlayOpenAnimation();
}

void StackableCanvas::PlayCloseCanvasSubAnimation() {
    for (CanvasSubAnimation* animation : _subAnimations)
        animation->PlayCloseAnimation();
}

bool IsOnClosedScreen(const Engine::Owner& owner) {
    const auto* component = owner.As<Engine::Component>();
    const auto* screen = component ? component->Object().FindInParents<StackableCanvas>() : nullptr;
    // An owner that is no component, or lies under no screen, gives false. So does a screen still
    // in its removal hooks, as its stack is cleared after them.
    return screen && !screen->CanvasStack();
}

} // namespace Vantor
