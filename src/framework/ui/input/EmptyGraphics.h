#pragma once

#include "engine/ui/Graphic.h"

namespace Vantor {

/// Catches pointers over its whole rectangle and draws nothing.
class EmptyGraphics final : public Engine::Graphic {
public:
    EmptyGraphics() { SetRaycastTarget(true); }

    void PopulateMesh(Engine::UiMesh& mesh, const Engine::PaintContext&) override { mesh.Clear(); }
};

} // namespace Vantor
