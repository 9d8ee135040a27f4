#include "engine/ui/Stack.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsFlexible(const Stack::Slot& slot) {
    return slot.child->IsFlexible();
}

bool SharesWidth(const Stack::Slot& slot) {
    return slot.child->Placement().IsStretched(0);
}

float FixedWidth(const Stack::Slot& slot) {
    return SharesWidth(slot) ? 0 : slot.child->Placement().In({}).Size().x;
}

/// The height that the flexible slots of a column are cut down to when they ask for more than the `room` there is in
/// all: each that asks for less keeps what it asks, and the others share the rest evenly, so that a short paragraph
/// keeps its lines beside a long one that scrolls.
float ShrunkHeight(std::span<const Stack::Slot> slots, float room) {
    float level = 0;
    for (;;) {
        float kept = 0;
        int sharing = 0;
        for (const Stack::Slot& slot : slots)
            if (IsFlexible(slot)) {
                if (const float height = slot.area.Size().y; height < level)
                    kept += height;
                else
                    ++sharing;
            }
        // The level only rises, and each rise that changes anything keeps one more slot whole.
        const float next = std::max(0.0f, (room - kept) / static_cast<float>(sharing));
        if (next <= level)
            return level;
        level = next;
    }
}

} // namespace

float Stack::CollectChildren() {
    _slots.clear();
    for (const auto& child : Object().Children())
        if (auto* rect = child->Find<RectTransform>(); rect && child->IsActive() && !rect->Placement().floats)
            _slots.push_back({rect});
    return _slots.empty() ? 0 : _options.spacing * static_cast<float>(_slots.size() - 1);
}

float Column::PreferredHeight(float width) {
    float height = CollectChildren() + 2 * _options.padding.y;
    for (Slot& slot : _slots) {
        slot.area = {.max = {0, slot.child->PreferredHeight(width - 2 * _options.padding.x)}};
        height += slot.area.max.y;
    }
    return height;
}

std::span<const Stack::Slot> Column::Arrange(const Rect& area) {
    const float slack = area.Size().y - PreferredHeight(area.Size().x);
    const auto flexibleCount = static_cast<float>(std::ranges::count_if(_slots, Engine::IsFlexible));
    float flexibleHeight = 0;
    for (const Slot& slot : _slots)
        if (Engine::IsFlexible(slot))
            flexibleHeight += slot.area.Size().y;
    const float shrunk = slack < 0 ? ShrunkHeight(_slots, flexibleHeight + slack) : 0;

    float top = area.max.y - _options.padding.y;
    for (Slot& slot : _slots) {
        float height = slot.area.Size().y;
        if (Engine::IsFlexible(slot))
            height = slack < 0 ? std::min(height, shrunk) : height + slack / flexibleCount;
        slot.area = {{area.min.x + _options.padding.x, top - height}, {area.max.x - _options.padding.x, top}};
        top -= height + _options.spacing;
    }
    return _slots;
}

float Row::PreferredHeight(float width) {
    float height = 0;
    for (const Slot& slot : Arrange({.max = {width, 0}}))
        height = std::max(height, slot.child->PreferredHeight(slot.area.Size().x));
    return height + 2 * _options.padding.y;
}

std::span<const Stack::Slot> Row::Arrange(const Rect& area) {
    float slack = area.Size().x - 2 * _options.padding.x - CollectChildren();
    for (const Slot& slot : _slots)
        slack -= FixedWidth(slot);
    const auto sharingCount = static_cast<float>(std::ranges::count_if(_slots, SharesWidth));

    float left = area.min.x + _options.padding.x + (sharingCount == 0 ? slack / 2 : 0);
    for (Slot& slot : _slots) {
        const float width = SharesWidth(slot) ? std::max(0.0f, slack / sharingCount) : FixedWidth(slot);
        slot.area = {{left, area.min.y + _options.padding.y}, {left + width, area.max.y - _options.padding.y}};
        left += width + _options.spacing;
    }
    return _slots;
}

} // namespace Engine
