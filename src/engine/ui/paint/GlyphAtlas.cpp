/*
 * Turns glyphs into distance fields and packs them into one texture. `Find` looks a glyph up by
 * font and index and, on a miss, has `Add` render, convert and upload it on the current shelf.
 * `MakeRoom` must run before the first `Find` of a frame, since new glyphs then overwrite places
 * that earlier coordinates point to.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include "engine/ui/paint/DistanceField.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int SIDE = 2048;
constexpr int PIXELS_PER_EM = 40;
static_assert(SIDE == 2048 && DistanceField::SPREAD == 4, "assets/shaders/ui.glsl relies on these");

} // namespace

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &_texture);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, SIDE, SIDE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &_texture);
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const Glyph& glyph) {
    const std::uint64_t key = std::uint64_t{glyph.font->Id()} << 32 | glyph.index;
    auto found = _entries.find(key);
    // An empty result is kept too, so a space is not rendered again, and a glyph refused for room
    // stays empty until the entries are cleared.
    if (found == _entries.end())
        found = _entries.emplace(key, Add(glyph)).first;
    return found->second;
}

void GlyphAtlas::MakeRoom() {
    if (_shelfTop < SIDE * 3 / 4)
        return;
    _entries.clear();
    _shelfTop = _shelfHeight = _shelfUsed = 0;
}

void GlyphAtlas::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _texture);
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const Glyph& glyph) {
    const GlyphPicture ink = glyph.font->Render(glyph.index, PIXELS_PER_EM);
    if (ink.pixels.empty())
        return std::nullopt;
    const GlyphPicture field = DistanceField::From(ink);

    if (_shelfUsed + field.size.width > SIDE) {
        _shelfTop += _shelfHeight;
        _shelfHeight = _shelfUsed = 0;
    }
    if (_shelfTop + field.size.height > SIDE)
        return std::nullopt;
    const Vec2 corner(_shelfUsed, _shelfTop);
    Bind();
    // The field's rows have no padding, while GL by default expects each row to start at a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfUsed, _shelfTop, field.size.width, field.size.height, GL_RED,
                    GL_UNSIGNED_BYTE, field.pixels.data());
    _shelfUsed += field.size.width;
    _shelfHeight = std::max(_shelfHeight, field.size.height);

    // From the middle of its outermost pixels, so that filtering never reaches a neighbour.
    const Vec2 size = field.size.AsVec2();
    const Vec2 lowerLeft(0.5f, size.y - 0.5f);
    const Vec2 upperRight(size.x - 0.5f, 0.5f);
    // Flips y, as the picture's rows run downwards and ems run upwards: with `left` -2, `top` 30
    // and a height of 40, the lower left (0.5, 39.5) becomes (-1.5, -9.5) / 40, or (-0.0375,
    // -0.2375).
    const auto inEms = [&](Vec2 at) {
        return (Vec2(field.left, field.top) + Vec2(at.x, -at.y)) / float{PIXELS_PER_EM};
    };
    return Entry{.area = {inEms(lowerLeft), inEms(upperRight)},
                 .uv = {(corner + lowerLeft) / float{SIDE}, (corner + upperRight) / float{SIDE}}};
}

} // namespace Engine
