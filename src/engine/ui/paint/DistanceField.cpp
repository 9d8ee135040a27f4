#include "engine/ui/paint/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::DistanceField {
namespace {

/// Squared distances in 1/256 of a square pixel: 16-bit arithmetic lets the processor do many at once.
using Squares = std::vector<std::int16_t>;
constexpr int UNIT = 256;
constexpr std::int16_t FAR = (SPREAD + 1) * (SPREAD + 1) * UNIT;
constexpr int BLOCK = 16;

/// Lowers each value to the least, over the neighbours up to `SPREAD` strides away, of theirs plus the way there.
/// Doing that along the rows and then along the columns gives true distances up to `SPREAD`.
void Spread(Squares& squares, int stride) {
    const int margin = SPREAD * stride;
    Squares source(squares.size() + 2 * static_cast<std::size_t>(margin), FAR);
    std::ranges::copy(squares, source.begin() + margin);

    for (std::size_t start = 0; start < squares.size(); start += BLOCK) {
        std::int16_t least[BLOCK];
        std::fill_n(least, BLOCK, FAR);
        for (int step = -SPREAD; step <= SPREAD; ++step) {
            const std::int16_t* neighbours = &source[start + static_cast<std::size_t>(margin + step * stride)];
            for (int i = 0; i < BLOCK; ++i)
                least[i] = std::min(least[i], static_cast<std::int16_t>(neighbours[i] + step * step * UNIT));
        }
        std::copy_n(least, BLOCK, &squares[start]);
    }
}

/// How far a pixel's middle is from what covers that much of it (0 to 255), when the edge passes through the pixel.
std::int16_t SquareWithin(int coverage) {
    const int shortfall = std::max(0, 128 - coverage);
    return coverage == 0 ? FAR : static_cast<std::int16_t>(shortfall * shortfall / UNIT);
}

} // namespace

GlyphPicture From(const GlyphPicture& coverage) {
    const Size size{coverage.size.width + 2 * SPREAD, coverage.size.height + 2 * SPREAD};
    const int area = size.width * size.height;

    // The blank margin is what keeps the end of one row from being taken for a neighbour of the next one's start.
    Squares toInk(static_cast<std::size_t>((area + BLOCK - 1) / BLOCK) * BLOCK, FAR);
    Squares toBlank(toInk.size(), 0);
    for (int y = 0; y < coverage.size.height; ++y) {
        for (int x = 0; x < coverage.size.width; ++x) {
            const int ink = coverage.pixels[y * coverage.size.width + x];
            const int at = (y + SPREAD) * size.width + x + SPREAD;
            toInk[at] = SquareWithin(ink);
            toBlank[at] = SquareWithin(255 - ink);
        }
    }
    for (Squares* squares : {&toInk, &toBlank})
        for (const int stride : {1, size.width})
            Spread(*squares, stride);

    GlyphPicture field{
        .size = size, .left = coverage.left - SPREAD, .top = coverage.top + SPREAD, .pixels = Bytes(area)};
    for (int at = 0; at < area; ++at) {
        const float distance = std::sqrt(static_cast<float>(std::max(toInk[at], toBlank[at])) / UNIT);
        const float inside = toInk[at] > toBlank[at] ? -distance : distance;
        field.pixels[at] = static_cast<std::uint8_t>(std::clamp(128 + inside * (127.5f / SPREAD), 0.0f, 255.0f));
    }
    return field;
}

} // namespace Engine::DistanceField
