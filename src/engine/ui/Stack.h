#pragma once

#include "engine/ui/RectTransform.h"

#include <span>
#include <vector>

namespace Engine {

/// Lines up its object's active children. Each gets a slot, to which its placement then refers.
class Stack : public Component, public ILayoutElement {
public:
    struct Options {
        float spacing = 0;
        /// At the sides, and at the top and the bottom.
        Vec2 padding{0};
    };

    struct Slot {
        RectTransform* child;
        Rect area;
    };

    /// Good until the next call.
    virtual std::span<const Slot> Arrange(const Rect& area) = 0;

protected:
    explicit Stack(const Options& options) : _options(options) {}

    /// Fills `_slots` with the children, and returns the spacing between them all.
    float CollectChildren();

    Options _options;
    std::vector<Slot> _slots;
};

/// From the top down, each child as high as it asks to be.
class Column final : public Stack {
public:
    explicit Column(const Options& options = {}) : Stack(options) {}

    float PreferredHeight(float width) override;
    std::span<const Slot> Arrange(const Rect& area) override;
};

/// From left to right. The children that are stretched horizontally share the width that the others leave; when there
/// are none, the others are centred.
class Row final : public Stack {
public:
    explicit Row(const Options& options = {}) : Stack(options) {}

    float PreferredHeight(float width) override;
    std::span<const Slot> Arrange(const Rect& area) override;
};

} // namespace Engine
