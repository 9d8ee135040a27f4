/*
 * Builds the quads of plain, stretched, fitted and sliced images and of raw textures. An image
 * first settles its area from the sprite's proportions and the fill, and then adds either one quad
 * or up to nine slices.
 */
#include "engine/ui/Image.h"

#include <array>

namespace Engine {
namespace {

Rect FitInside(const Rect& area, Vec2 proportions) {
    // Proportions of 50 by 50 in an area of 200 by 100 leave room for 4 and 2 times; the smaller
    // gives 100 by 100, centred.
    const Vec2 room = area.Size() / proportions;
    const Vec2 half = proportions * std::min(room.x, room.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

Rect LeftPart(const Rect& rect, float fraction) {
    return {rect.min, rect.At({fraction, 1})};
}

} // namespace

Image::Image(Options options)
    : _sprite(std::move(options.sprite)), _borderScale(options.borderScale), _preservesAspect(options.preservesAspect) {
    SetColor(options.color);
}

void Image::PopulateMesh(UiMesh& mesh, const PaintContext&) {
    const Rect& rect = RectTransform().LocalRect();
    const Rect whole = _sprite && _preservesAspect ? FitInside(rect, _sprite->area.Size()) : rect;
    Rect area = LeftPart(whole, _fillAmount);
    // Comes before the widening for sliced sprites below, so that a fill of 0 shows nothing at
    // all.
    if (!area.HasArea())
        return;

    mesh.texture = _sprite ? _sprite->texture.get() : nullptr;
    if (!_sprite || _sprite->border == Vec4(0)) {
        // Cutting the texture coordinates by the same fraction hides the rest of the sprite
        // instead of squeezing it.
        mesh.AddQuad(area, _sprite ? LeftPart(_sprite->OuterUv(), _fillAmount) : Rect(), Color());
        return;
    }
    // At 200 by 40, a fill of 0.1 leaves a width of 20, which is raised to 40.
    area.max.x = std::max(area.max.x, whole.min.x + std::min(whole.Size().x, whole.Size().y));
    AddSlices(mesh, area);
}

void Image::AddSlices(UiMesh& mesh, const Rect& area) const {
    const Vec2 low(_sprite->border.x, _sprite->border.y);
    const Vec2 high(_sprite->border.z, _sprite->border.w);
    // Where opposite borders would overlap, all four shrink, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 0.001f);
    // Borders of 20 and 20 in a height of 30 give at most 0.75. The middle row then has no height
    // and is skipped below.
    const float scale = std::min({_borderScale, room.x, room.y});

    const Rect outer = _sprite->OuterUv();
    const Rect inner = _sprite->InnerUv();
    const std::array lines = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs = {outer.min, inner.min, inner.max, outer.max};
    const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (cell(lines, x, y).HasArea() && !(x == 1 && y == 1 && _sprite->hollow))
                mesh.AddQuad(cell(lines, x, y), cell(uvs, x, y), Color());
}

void RawImage::PopulateMesh(UiMesh& mesh, const PaintContext&) {
    mesh.texture = _texture.get();
    // The lower edge takes 1 and the upper 0, because texture rows run from the top down.
    if (_texture)
        mesh.AddQuad(RectTransform().LocalRect(), {{0, 1}, {1, 0}}, Color());
}

} // namespace Engine
