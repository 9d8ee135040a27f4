#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace Engine {

/// Moves a tall child up and down behind its object's rectangle: by dragging, with inertia and a springy overshoot,
/// and by the mouse wheel. In a column it asks for its content's height, and makes do with what there is.
class ScrollView final : public Component, public ILayoutElement, public IDragHandler, public IScrollHandler {
public:
    /// Ahead of a list that fills the rows it brings into view.
    static constexpr int EXECUTION_ORDER = -400;

    struct Wiring {
        /// Anchored to the top.
        RectTransform& content;
        /// Optional: shows which part is in view, as a part of its parent's height. Hidden when all of it is.
        RectTransform* thumb = nullptr;
    };

    explicit ScrollView(const Wiring& wiring) : _content(wiring.content), _thumb(wiring.thumb) {}

    RectTransform& Content() const { return _content; }
    float ViewHeight() const;

    /// How far the content has moved up, in canvas units.
    float Offset() const { return _offset; }
    /// Stops there, or at the nearer end.
    void SetOffset(float offset);

    /// 0 at the top and 1 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) { SetOffset(position * MaxOffset()); }

    float PreferredHeight(float width) override;
    bool IsFlexible() const override { return true; }

private:
    void OnLateUpdate() override;
    void OnDisable() override { _pointer.reset(); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

    float MaxOffset() const;
    /// How far it is beyond the nearer end; negative above the top.
    float Overshoot() const;
    void Glide(float seconds);
    void Show();

    RectTransform& _content;
    RectTransform* _thumb;
    std::optional<std::int64_t> _pointer;
    float _offset = 0;
    float _offsetLastFrame = 0;
    /// Canvas units a second.
    float _velocity = 0;
};

} // namespace Engine
