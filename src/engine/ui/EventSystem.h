#pragma once

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace Engine {

/// Turns the touches and the mouse wheel into pointer events. A scene that takes input has one.
class EventSystem final : public Component {
public:
    /// Before every other update.
    static constexpr int EXECUTION_ORDER = -10'000;

    /// How many pixels a pointer may stray before it is dragging.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

private:
    struct Pointer {
        PointerEvent event;
        Ref<Engine::Object> pressed;
        Ref<Engine::Object> dragged;
        bool isDragging = false;
    };

    void OnUpdate() override;

    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    void Scroll(const WheelTurn& turn);

    std::vector<Pointer> _pointers;
    int _dragThreshold = 10;
};

} // namespace Engine
