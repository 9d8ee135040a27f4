/*
 * Paints a shark's colour texture pixel by pixel, using hashed noise with fixed seeds in place of
 * a random generator. The constructor of the painter scatters the scars once; after that its
 * methods only read, so each pixel is worked out by itself. A body pixel starts from the
 * back-to-belly shading, takes its species' marking, then a faint mottling, and last the gills,
 * nostrils and mouth furrow, which therefore lie over the markings. Fin pixels take the shading
 * alone, and the rest of the atlas stays white.
 */
#include "content/sharks/SharkParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Vantor::Sharks {
namespace {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

// Negative lattice points are fine here, as the casts to unsigned wrap. The result keeps 24 bits,
// which a float holds exactly, so it can be 0 but never reaches 1.
float Hash(int x, int y, int seed) {
    auto h = static_cast<std::uint32_t>(x) * 374'761'393u + static_cast<std::uint32_t>(y) * 668'265'263u +
             static_cast<std::uint32_t>(seed) * 2'246'822'519u;
    h = (h ^ (h >> 13)) * 1'274'126'177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

/// Smooth value noise from 0 to 1.
float Noise(float x, float y, int seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Smoothstep(0, 1, x - fx);
    const float ty = Smoothstep(0, 1, y - fy);
    const float top = glm::mix(Hash(ix, iy, seed), Hash(ix + 1, iy, seed), tx);
    const float bottom = glm::mix(Hash(ix, iy + 1, seed), Hash(ix + 1, iy + 1, seed), tx);
    return glm::mix(top, bottom, ty);
}

// The weights add up to 1, so the sum stays within 0 to 1 like each octave.
float Fractal(float x, float y, int seed) {
    return 0.55f * Noise(x, y, seed) + 0.3f * Noise(2.1f * x, 2.1f * y, seed + 1) +
           0.15f * Noise(4.3f * x, 4.3f * y, seed + 2);
}

/// A soft band of `width` around 0.
float Band(float distance, float width) {
    // Full strength holds out to 0.6 of the width and fades to nothing at the width, which is thus
    // measured to each side of the centre line.
    return 1 - Smoothstep(width * 0.6f, width, std::abs(distance));
}

// Ends and width are in the measure of `at` in Body: the share of the length, and the angle in
// radians times 0.09.
struct Scar {
    Vec2 from;
    Vec2 to;
    float width;
};

class SkinPainter {
public:
    // Keeps references to the shape and its skin, so both must outlive the painter.
    explicit SkinPainter(const Trunk& trunk) : _shape(trunk.Shape()), _skin(_shape.skin) {
        // Scars: rakes of two or three parallel scratches, as another's teeth leave them.
        for (int i = 0; i < 26; ++i) {
            const Vec2 from{0.12f + 0.7f * Hash(i, 1, 9), (Hash(i, 2, 9) - 0.5f) * 0.5f};
            const float angle = (Hash(i, 3, 9) - 0.5f) * 2.4f;
            const float length = 0.015f + 0.05f * Hash(i, 4, 9);
            const Vec2 along = Vec2(std::cos(angle), std::sin(angle)) * length;
            const Vec2 across = Vec2(-along.y, along.x) / length * 0.006f;
            // Hash stays below 1, so the cast gives 0, 1 or 2 and a rake has one to three
            // scratches, 0.006 apart.
            const int rake = 1 + static_cast<int>(Hash(i, 5, 9) * 3);
            for (int k = 0; k < rake; ++k)
                _scars.push_back({from + across * static_cast<float>(k), from + along + across * static_cast<float>(k),
                                  0.0008f + 0.0008f * Hash(i, 6, 9)});
        }
        // In degrees, to be compared with the angle that Body works in.
        _cornerAngle = trunk.GapeAngle(_shape.mouth.joint) * 180 / PI;
    }

    /// The plain shading from the back (0°) to the belly (180°).
    Color Shade(float degrees, float border) const {
        const float toBorder = std::clamp(degrees / border, 0.0f, 1.0f);
        // The cube holds the back colour far down the side: halfway to the border just an eighth
        // of the flank colour is mixed in.
        const Color upper = glm::mix(_skin.back, _skin.flank, toBorder * toBorder * toBorder);
        return glm::mix(upper, _skin.belly, Smoothstep(border - _skin.softness, border + _skin.softness, degrees));
    }

    // Takes `s` along the body with the head at the low end, and `theta` in radians from -PI to PI
    // with 0 on the back. Shading and gills use the angle without its sign, so both flanks get
    // them alike.
    Color Body(float s, float theta) const {
        const float degrees = std::abs(theta) * 180 / PI;
        const int side = theta < 0 ? 1 : 0;
        // The dark back reaches lower down the head and round the tail stalk.
        float border = _skin.border + 8 * (1 - Smoothstep(0.05f, 0.25f, s)) + 22 * Smoothstep(0.7f, 0.92f, s);
        if (_skin.ragged > 0) {
            // The noise varies with `s` and the side but not with the angle, so each flank has one
            // wavering edge of its own. This first term moves it by up to `ragged` degrees either
            // way, the finer one below by up to a fifth of that.
            border += _skin.ragged * (Fractal(s * 45, static_cast<float>(side) * 5.3f, 3) - 0.5f) * 2;
            border += _skin.ragged * 0.4f * (Noise(s * 160, static_cast<float>(side) * 3.1f, 4) - 0.5f);
        }
        Color color = Shade(degrees, border);
        // 1 on the back and 0 on the belly, to keep markings off the pale underside.
        const float upper = 1 - Smoothstep(border - _skin.softness, border + _skin.softness, degrees);
        // A metre-like measure round the body, so that markings keep their shape.
        const Vec2 at{s, theta * 0.09f};

        switch (_skin.marking) {
        case Marking::None:
            break;
        case Marking::Bars: {
            const float wave =
                s / 0.032f + 0.35f * std::sin(degrees * 0.06f + s * 25) + 0.5f * Fractal(s * 30, degrees / 25, 5);
            // The distance to the nearest whole number repeats the bar once per unit of `wave`,
            // about every 0.032 of the length. The noise factor breaks the bars into pieces.
            const float bar =
                Band(wave - std::round(wave), 0.22f) * Smoothstep(0.35f, 0.6f, Fractal(s * 18, degrees / 14, 6));
            const float along = Smoothstep(0.22f, 0.34f, s) * (1 - Smoothstep(0.86f, 0.95f, s));
            const float spots =
                (1 - Smoothstep(0.2f, 0.3f, s)) * Smoothstep(0.62f, 0.7f, Noise(s * 140, degrees / 5, 7));
            color = glm::mix(color, _skin.mark, upper * std::max(bar * along, spots) * 0.85f);
            break;
        }
        case Marking::SpotsAndLines: {
            const float cellS = 0.03f;
            const float cellAround = 0.014f;
            const float wobble = 0.25f * (Noise(s * 60, degrees / 10, 8) - 0.5f);
            const Vec2 cell = Vec2(s / cellS + wobble, at.y / cellAround + wobble);
            // Runs from -0.5 to 0.5 with 0 at the cell's centre, so spots sit in the middle and
            // lines on the edges. At a `cell.x` of 3.95 this is 0.45, which is 0.05 from the edge
            // and inside the line's full strength.
            const Vec2 inCell = cell - glm::floor(cell) - 0.5f;
            const bool head = s < 0.2f;
            const float lines =
                head ? 0 : std::max(Band(std::abs(inCell.x) - 0.5f, 0.09f), Band(std::abs(inCell.y) - 0.5f, 0.09f));
            const Vec2 fine = at / 0.011f;
            const Vec2 inFine = fine - glm::floor(fine) - 0.5f;
            const float spot = head ? Band(glm::length(inFine), 0.22f) : Band(glm::length(inCell), 0.24f);
            // The lines are fainter than the spots, and both fade here and there.
            const float fade = 0.6f + 0.4f * Noise(s * 50, degrees / 12, 12);
            const float mark = std::max(lines * 0.5f, spot * 0.9f) * fade * upper * Smoothstep(0.02f, 0.06f, s);
            color = glm::mix(color, _skin.mark, mark);
            break;
        }
        case Marking::Scars: {
            // The same rakes, shifted, on the other flank.
            const float scar = std::max(Scars(at), 0.7f * Scars({at.x + 0.31f, -at.y}));
            color = glm::mix(color, _skin.mark, scar * 0.75f);
            break;
        }
        case Marking::Blotches: {
            const float blotch = Smoothstep(0.55f, 0.68f, Fractal(s * 35, degrees / 18, 10));
            color = glm::mix(color, _skin.mark, blotch * upper * 0.6f);
            break;
        }
        }

        color *= 0.95f + 0.1f * Noise(s * 90, degrees / 7, 11);
        color = Gills(color, s, degrees);
        color = Nostrils(color, s, degrees);
        // The furrow that runs back from the corner of the mouth.
        const MouthShape& mouth = _shape.mouth;
        if (s > mouth.joint - 0.002f && s < mouth.joint + 0.018f)
            color =
                glm::mix(color, color * 0.45f, Band(degrees - _cornerAngle + 1.5f * (s - mouth.joint) / 0.018f, 1.4f));
        // The scalings above multiply alpha as well as colour, so it has to be set back to opaque.
        color.a = 1;
        return color;
    }

private:
    // Takes the strongest scratch instead of a sum, so crossings don't darken. The early skip
    // loses nothing: a scratch is at most 0.065 long and reaches 0.0016 to each side, less than
    // the 0.085 tested from its start. Each one narrows to 0.4 of its width at its far end.
    float Scars(Vec2 at) const {
        float scar = 0;
        for (const Scar& line : _scars) {
            const Vec2 along = line.to - line.from;
            const Vec2 from = at - line.from;
            // Most scars are far from most points.
            if (std::abs(from.x) > 0.085f || std::abs(from.y) > 0.085f)
                continue;
            const float t = std::clamp(glm::dot(from, along) / glm::dot(along, along), 0.0f, 1.0f);
            scar = std::max(scar, Band(glm::length(from - along * t), line.width * (1 - 0.6f * t)));
        }
        return scar;
    }

    Color Gills(Color color, float s, float degrees) const {
        const Color slit{0.06f, 0.05f, 0.06f, 1};
        for (int i = 0; i < 5; ++i) {
            const float first = _shape.gills + static_cast<float>(i) * _shape.gillSpacing;
            // Half the slit's height in degrees, so `across` runs from -1 to 1 over it. Each slit
            // loses 7% of the first one's height, which leaves the fifth at 72%.
            const float height = _shape.gillHeight * (1 - 0.07f * static_cast<float>(i)) / 2;
            const float middle = 90 + 0.08f * _shape.gillHeight;
            const float across = (degrees - middle) / height;
            if (std::abs(across) > 1)
                continue;
            // The slits bow forward in the middle, and thin out at their ends.
            const float offset = s - first - 0.004f * across * across;
            // The fourth power keeps the slit nearly full for most of its height: halfway to an
            // end it still has 94% of its width. A lighter rim follows 2.2 widths behind the slit.
            const float width = _shape.gillWidth * (1 - std::pow(std::abs(across), 4.0f));
            color = glm::mix(color, slit, Band(offset, width) * 0.9f);
            color = glm::mix(color, color * 1.25f, Band(offset - 2.2f * width, width) * 0.5f);
        }
        return color;
    }

    Color Nostrils(Color color, float s, float degrees) const {
        const float at = _shape.bodyStart + 0.018f;
        // Scaling both axes first makes the round band an ellipse, 0.007 of the length by 9
        // degrees to each side of its centre.
        const float distance = glm::length(Vec2((s - at) / 0.007f, (degrees - 142) / 9));
        return glm::mix(color, Color(0.05f, 0.05f, 0.06f, 1), Band(distance, 1) * 0.9f);
    }

    // Must stay declared before `_skin`, which is initialised from it.
    const SharkShape& _shape;
    const SkinShape& _skin;
    std::vector<Scar> _scars;
    float _cornerAngle = 90;
};

// Clamping comes before the cast because the lightened gill rims can pass 1: 1.25 would become 319
// and wrap round to 63 in a byte.
void Put(Engine::Bitmap& bitmap, int x, int y, Color color) {
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.size.width) + x) * 4;
    for (int channel = 0; channel < 4; ++channel)
        bitmap.pixels[index + channel] =
            static_cast<std::uint8_t>(std::lround(std::clamp(color[channel], 0.0f, 1.0f) * 255));
}

} // namespace

Engine::Bitmap PaintSkin(const Trunk& trunk) {
    const SkinPainter painter(trunk);
    const SkinShape& skin = trunk.Shape().skin;
    Engine::Bitmap bitmap = Engine::Bitmap::Blank({Atlas::WIDTH, Atlas::HEIGHT});
    for (int y = 0; y < Atlas::HEIGHT; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / Atlas::HEIGHT;
        for (int x = 0; x < Atlas::WIDTH; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / Atlas::WIDTH;
            Color color{1};
            // The body strip begins and ends at the belly with the back along its middle, so the
            // seam runs under the shark. A quarter of the way down, `theta` is -PI / 2, the middle
            // of one flank. The rows just past the strip repeat the belly colour at that seam, so
            // that blending with neighbouring pixels brings in no foreign colour.
            if (v < Atlas::BODY)
                color = painter.Body(u, (v / Atlas::BODY - 0.5f) * 2 * PI);
            else if (v < Atlas::FIN_TOP - 0.008f)
                color = painter.Body(u, PI);
            else if (v < (Atlas::FIN_BOTTOM + Atlas::WHITE_TOP) / 2)
                color = painter.Shade(std::clamp((u - 0.02f) / 0.96f, 0.0f, 1.0f) * 180, skin.border);
            Put(bitmap, x, y, color);
        }
    }
    return bitmap;
}

} // namespace Vantor::Sharks
