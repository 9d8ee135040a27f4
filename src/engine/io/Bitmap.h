#pragma once

#include "engine/core/Math.h"
#include "engine/io/Bytes.h"

namespace Engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    static constexpr int CHANNELS = 4;

    Size size;
    Bytes pixels;

    /// All transparent black.
    static Bitmap Blank(Size size);
    /// From the content of a PNG or JPEG file. Throws when it is neither.
    static Bitmap Decode(ByteSpan file);

    Bytes EncodePng() const;
    /// Without alpha; `quality` runs from 1 to 100, and is clamped to that.
    Bytes EncodeJpeg(int quality) const;

    /// `y` counts from the top.
    Color At(int x, int y) const;
};

} // namespace Engine
