#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <glm/mat3x2.hpp>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Stack;

/// Where a rectangle lies in its parent's. The anchors are fractions of the parent, and the offsets lead from them to
/// the lower-left and upper-right corners, in canvas units. By default it fills the parent.
struct Placement {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    /// The fraction of the rectangle about which it is scaled, turned and fitted.
    Vec2 pivot{0.5f};
    /// Takes the height that its content needs; when it is stretched vertically, no more than it would have had.
    bool fitsHeight = false;
    /// Refers to the whole parent even when that is a `Stack`, and takes no room in it.
    bool floats = false;

    /// Fills the parent but for a margin.
    static Placement Inset(float horizontal, float vertical);
    /// Of a fixed size, with the point `anchor` of it at the point `anchor` of the parent, moved by `shift`.
    static Placement At(Vec2 anchor, Vec2 size, Vec2 shift = {0, 0});
    /// As wide as the parent and of a fixed height; `anchorY` is 0 for the bottom and 1 for the top.
    static Placement Band(float anchorY, float height);

    bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    Rect In(const Rect& parent) const;
};

/// A component that knows how high its object's content is.
class ILayoutElement {
public:
    virtual float PreferredHeight(float width) = 0;
    /// Whether it takes up the slack in a column that is higher or lower than its content.
    virtual bool IsFlexible() const { return false; }

protected:
    ~ILayoutElement() = default;
};

/// Makes its object a rectangle of the UI; a canvas ignores an object without one, and all below it. The object's
/// transform then moves, turns and scales the rectangle about its pivot without affecting the layout.
class RectTransform final : public Component {
public:
    explicit RectTransform(const Engine::Placement& placement = {}) : _placement(placement) {}

    Engine::Placement& Placement() { return _placement; }
    const Engine::Placement& Placement() const { return _placement; }

    /// The height it asks of a column that is `width` wide.
    float PreferredHeight(float width) const;
    /// Whether it takes up a column's slack.
    bool IsFlexible() const;

    // What follows is as of the last layout, which a canvas makes at the end of every frame.

    /// In the object's own units, with the pivot at the origin.
    const Rect& LocalRect() const { return _localRect; }
    Vec2 ToScreen(Vec2 localPoint) const { return _toScreen * Vec3(localPoint, 1); }
    /// Not finite when the rectangle is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const;
    Rect ScreenBounds() const;

    /// The part of the screen that the masks above it leave.
    const Rect& Clip() const { return _clip; }
    /// The product of the groups' alphas.
    float Alpha() const { return _alpha; }

private:
    friend class Canvas;

    /// The components beside this one that the layout asks for in every frame.
    struct Siblings {
        std::size_t componentCount = 0;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        ILayoutElement* content = nullptr;
        RectMask* mask = nullptr;
        Stack* stack = nullptr;
    };

    const Siblings& FindSiblings() const;
    float ContentHeight(float width) const;

    /// `slot` is the part of the parent's local rectangle that the placement refers to.
    void LayOut(const RectTransform& parent, const Rect& slot);

    Engine::Placement _placement;
    mutable Siblings _siblings;
    Rect _localRect;
    glm::mat3x2 _toScreen{1};
    Rect _clip;
    float _alpha = 1;
};

/// Clips the graphics of its object, and all below it, to the object's rectangle.
class RectMask final : public Component {};

/// Fades its object and all below it. They take pointer input however faint they are.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};

} // namespace Engine
