#pragma once

#include "engine/ui/text/Font.h"

namespace Engine::DistanceField {

/// How far from the outline a field reaches, in pixels.
inline constexpr int SPREAD = 4;

/// From a glyph's coverage, its distances from the outline: 255 at `SPREAD` inside, 0 at `SPREAD` outside. The picture
/// grows by `SPREAD` on each side. Takes time in proportion to its area.
GlyphPicture From(const GlyphPicture& coverage);

} // namespace Engine::DistanceField
