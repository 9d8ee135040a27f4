/*
 * Looks up a graphic's rectangle once and keeps it, and tints mesh vertices by their height within
 * it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"

namespace Engine {

RectTransform& Graphic::RectTransform() const {
    if (!_rectTransform)
        _rectTransform = &Object().Get<Engine::RectTransform>();
    return *_rectTransform;
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    const Rect& rect = Object().Get<RectTransform>().LocalRect();
    if (!rect.HasArea())
        return;
    // Vertices outside the rectangle, above or below, take the colour of the nearer edge.
    for (UiVertex& vertex : mesh.vertices)
        vertex.color *= glm::mix(_bottom, _top, glm::clamp((vertex.position.y - rect.min.y) / rect.Size().y, 0.f, 1.f));
}

} // namespace Engine
