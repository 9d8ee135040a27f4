#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/UiMesh.h"

namespace Engine {

class GlyphAtlas;

struct PaintContext {
    GlyphAtlas& glyphs;
    /// What can be seen of the graphic's plane, in its local units.
    Rect visible;
};

/// Something that a canvas draws and that pointers can hit. Its object needs a `RectTransform`.
class Graphic : public Component {
public:
    const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color) { _color = color; }

    /// Whether it catches pointers. At first it lets them through.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    Engine::RectTransform& RectTransform() const;

    /// Fills `mesh`, which is empty, in the object's local units.
    virtual void PopulateMesh(UiMesh& mesh, const PaintContext& context) = 0;

private:
    mutable Engine::RectTransform* _rectTransform = nullptr;
    Engine::Color _color{1};
    bool _isRaycastTarget = false;
};

/// A component that changes the mesh of the graphic beside it before it is drawn.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

/// Tints a graphic from one colour at its top to another at its bottom.
class Gradient final : public MeshEffect {
public:
    Gradient(Color top, Color bottom) : _top(top), _bottom(bottom) {}

    void SetColors(Color top, Color bottom) {
        _top = top;
        _bottom = bottom;
    }

    void ModifyMesh(UiMesh& mesh) override;

private:
    Color _top;
    Color _bottom;
};

} // namespace Engine
