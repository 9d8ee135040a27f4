#include "engine/ui/Sprite.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr int LARGEST_SIDE = 2048;
/// Packing on a grid of this many pixels keeps the sprites apart in the texture's smaller copies too.
constexpr int CELL = Texture::MOST_SHRINK;

Rect UvOf(const Rect& pixels, const Texture& texture) {
    const auto uv = [size = texture.Picture().size.AsVec2()](Vec2 at) { return Vec2(at.x, size.y - at.y) / size; };
    return {uv(pixels.min), uv(pixels.max)};
}

/// Gives each rectangle its place, and returns the size of the smallest sheet that takes them all, in cells: a square,
/// or half of one, since each halving of the sheet halves the memory that it takes on the graphics card.
Size Pack(std::vector<stbrp_rect>& rects) {
    for (int width = 32; width <= LARGEST_SIDE / CELL; width *= 2)
        for (const int height : {width / 2, width}) {
            stbrp_context packer;
            std::vector<stbrp_node> nodes(width);
            stbrp_init_target(&packer, width, height, nodes.data(), width);
            if (stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())))
                return {width, height};
        }
    throw std::length_error("The sprites do not fit one atlas");
}

void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    const int rowSize = picture.size.width * Bitmap::CHANNELS;
    for (int y = 0; y < picture.size.height; ++y)
        std::copy_n(&picture.pixels[static_cast<std::size_t>(y) * rowSize], rowSize,
                    &sheet.pixels[(static_cast<std::size_t>(top + y) * sheet.size.width + left) * Bitmap::CHANNELS]);
}

/// Whether every pixel within the border is fully transparent; a picture without a border has no middle to leave out.
bool IsHollow(const Bitmap& picture, Vec4 border) {
    if (border == Vec4(0))
        return false;
    const glm::ivec4 edge(border);
    const Size size = picture.size;
    if (edge.x + edge.z >= size.width || edge.y + edge.w >= size.height)
        return false;
    for (int y = edge.w; y < size.height - edge.y; ++y)
        for (int x = edge.x; x < size.width - edge.z; ++x)
            if (picture.pixels[(static_cast<std::size_t>(y) * size.width + x) * Bitmap::CHANNELS + 3] != 0)
                return false;
    return true;
}

} // namespace

std::shared_ptr<const Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture) {
    const Rect area{.max = texture->Picture().size.AsVec2()};
    return std::make_shared<Sprite>(std::move(texture), area);
}

Rect Sprite::OuterUv() const {
    return UvOf(area, *texture);
}

Rect Sprite::InnerUv() const {
    return UvOf({area.min + Vec2(border.x, border.y), area.max - Vec2(border.z, border.w)}, *texture);
}

SpriteAtlas::SpriteAtlas(std::span<const Source> sources) {
    const auto cells = [](int pixels) { return static_cast<stbrp_coord>((pixels + CELL - 1) / CELL + 2); };
    std::vector<stbrp_rect> places;
    for (const Source& source : sources)
        places.push_back({.w = cells(source.picture.size.width), .h = cells(source.picture.size.height)});
    const Size cellsTaken = Pack(places);
    const Size side{cellsTaken.width * CELL, cellsTaken.height * CELL};

    Bitmap sheet = Bitmap::Blank(side);
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Size size = sources[i].picture.size;
        const int left = (places[i].x + 1) * CELL;
        const int top = (places[i].y + 1) * CELL;
        Paste(sources[i].picture, sheet, left, top);
        areas.push_back({{left, side.height - top - size.height}, {left + size.width, side.height - top}});
    }

    // Nothing reads the sheet back: the graphics card keeps the only copy.
    const auto texture = std::make_shared<Texture>(std::move(sheet), TextureOptions{.dropPixelsOnUpload = true});
    for (std::size_t i = 0; i < sources.size(); ++i)
        _sprites[sources[i].name] = std::make_shared<Sprite>(texture, areas[i], sources[i].border,
                                                             IsHollow(sources[i].picture, sources[i].border));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

} // namespace Engine
