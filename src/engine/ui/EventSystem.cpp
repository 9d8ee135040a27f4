/*
 * Each update turns touches into press, drag, release and click calls, and the wheel into
 * scrolling. A pointer's record lives from the start of its touch to the end, and keeps the
 * objects chosen at the press, so that moves and the release go to them whatever lies beneath by
 * then. Objects are chosen by a canvas raycast, and so by the rectangles of the last layout.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Handler>
Handler* AsActive(Component& component) {
    // The handler interfaces do not derive from `Component`, so it takes a dynamic cast to get
    // from one to the other.
    return component.IsActive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* HandlerAt(Vec2 screenPoint) {
    // Only the frontmost graphic counts: if nothing from it upwards handles the event, the result
    // is null, even with a handler behind it.
    const Graphic* hit = Canvas::Raycast(screenPoint);
    for (Object* object = hit ? &hit->Object() : nullptr; object; object = object->Parent())
        if (std::ranges::any_of(object->Components(), [](const auto& each) { return AsActive<Handler>(*each); }))
            return object;
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& target, void (Handler::*event)(Parameter), Argument& argument) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i)
        if (auto* handler = AsActive<Handler>(*target->Components()[i]))
            Errors::Guard([&] { (handler->*event)(argument); });
}

} // namespace

void EventSystem::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        const auto isThisTouch = [&](const Pointer& pointer) { return pointer.event.pointerId == touch.id; };
        if (touch.phase == TouchPhase::Began) {
            // Keeps ids unique: if a touch begins again before its old record has ended, the
            // search below would find the stale one.
            std::erase_if(_pointers, isThisTouch);
            _pointers.push_back({.event = {.pointerId = touch.id, .pressPosition = touch.position}});
        }
        const auto pointer = std::ranges::find_if(_pointers, isThisTouch);
        if (pointer == _pointers.end())
            continue; // It went down in the scene before.

        pointer->event.position = touch.position;
        pointer->event.delta = touch.delta;
        if (touch.phase == TouchPhase::Began)
            Press(*pointer);
        // Comes before the release, so that a touch that moves and ends in one update still drags
        // to its last position.
        if (touch.delta != Vec2(0))
            Move(*pointer);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            pointer->event.isCancelled = touch.phase == TouchPhase::Cancelled;
            Release(*pointer);
            _pointers.erase(pointer);
        }
    }
    if (const auto turn = Input::Wheel())
        Scroll(*turn);
}

void EventSystem::Press(Pointer& pointer) {
    pointer.pressed = HandlerAt<IPressHandler>(pointer.event.position);
    pointer.dragged = HandlerAt<IDragHandler>(pointer.event.position);
    Send(pointer.pressed, &IPressHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &IDragHandler::OnInitializePotentialDrag, pointer.event);
}

void EventSystem::Move(Pointer& pointer) {
    if (!pointer.dragged)
        return;
    if (!pointer.isDragging) {
        const bool isOwnPress = !pointer.pressed || pointer.pressed.Get() == pointer.dragged.Get();
        const bool isPinch = isOwnPress && _pointers.size() > 1;
        // Measured from the press and not from the last update, so that slow movement adds up.
        // With a threshold of 10, going from (100, 100) to (106, 108) is exactly 10 and starts the
        // drag.
        const float distance = glm::distance(pointer.event.position, pointer.event.pressPosition);
        if (pointer.event.usesDragThreshold && !isPinch && distance < static_cast<float>(_dragThreshold))
            return;

        pointer.isDragging = true;
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, pointer.event);
        if (!isOwnPress) { // Such as a button in a list that starts to scroll.
            // A copy, so that the drag itself does not count as cancelled. Emptying `pressed`
            // keeps `Release` from sending a second "up" or a click.
            PointerEvent cancelled = pointer.event;
            cancelled.isCancelled = true;
            Send(std::exchange(pointer.pressed, {}), &IPressHandler::OnPointerUp, cancelled);
        }
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, pointer.event);
}

void EventSystem::Release(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    Send(pointer.pressed, &IPressHandler::OnPointerUp, event);
    // A drag on the pressed object does not by itself prevent the click; `canClick` does. When
    // nothing was pressed, both sides can be null, and `Send` then does nothing.
    if (event.canClick && !event.isCancelled && HandlerAt<IPressHandler>(event.position) == pointer.pressed.Get())
        Send(pointer.pressed, &IPressHandler::OnPointerClick, event);
    if (pointer.isDragging)
        Send(pointer.dragged, &IDragHandler::OnEndDrag, event);
}

void EventSystem::Scroll(const WheelTurn& turn) {
    const Engine::Object* dragged = HandlerAt<IDragHandler>(turn.position);
    // Returns before the wheel is taken, which leaves it to arrive as a pinch.
    if (dragged && dragged->Get<IDragHandler>().TakesPinch())
        return;
    Input::TakeWheel();
    Send(HandlerAt<IScrollHandler>(turn.position), &IScrollHandler::OnScroll, turn.notches);
}

} // namespace Engine
