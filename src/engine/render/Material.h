#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

/// How a surface is shaded. The kinds are the world shader's variants; what a vertex's `extra` and a renderer's
/// parameters mean depends on the kind.
struct Material {
    enum class Kind {
        /// Sand, rock, wood, stone: lit, fogged, with caustics on upward faces and the shadows of what casts one.
        /// `extra.yzw` is the light that glowing life near the vertex casts on it (linear RGB), 0 for none.
        Lit,
        /// A swimming body. `extra.x` is the distance behind the snout in body lengths (0 to 1), `extra.y` how much
        /// the vertex follows the wave (0 on the head, 1 on fins and tail). Parameters: x the wave's phase in turns,
        /// y its amplitude in body lengths at the tail, z the sideways bend of a turn (-1 to 1), w waves per body.
        /// The mesh's snout points to +z and its length along z is the body length; vertices move along x, by
        /// `y * extra.y * sin(2π(x - w * extra.x))` plus `0.35 * z * extra.x²` body lengths, so a rising phase sends
        /// the wave tailward and a positive bend swings the tail to +x. Lit like `Lit`, with a rim of the water's
        /// light.
        Skin,
        /// Plants and kelp that sway. `extra.x` is how much the vertex sways (0 at the root, 1 at the tip).
        /// Parameters: x the phase in turns, y the sway in metres at the tip, mostly along x.
        Foliage,
        /// The water's surface seen from below. Parameters unused.
        Surface,
        /// Camera-facing quads for particles; each instance's parameters are its colour (linear RGB, alpha). The
        /// mesh's x and y are laid across the view, times the instance's scale; its uv from 0 to 1 makes a soft dot.
        Particle,
        /// Added light: light shafts, glowing life. Not lit, fogged toward black.
        Glow,
    };

    enum class Blend { Opaque, Alpha, Additive };

    Kind kind = Kind::Lit;
    Blend blend = Blend::Opaque;
    /// Linear RGB and alpha.
    Color color{1};
    /// sRGB, multiplied into the colour of a `Skin`; null for none. The other kinds draw no picture.
    std::shared_ptr<const Texture> texture;
    /// 0 is matte, 1 a wet shine.
    float gloss = 0.2f;
    /// Light that the surface gives off on its own, in linear RGB.
    Vec3 emission{0};
    bool doubleSided = false;
    bool castsShadow = true;
};

/// The water of an area: what the underwater effect makes of light and distance.
struct WaterMaterial {
    /// Linear RGB of the water lit from above, looking up toward the surface.
    Vec3 shallowColor{0.25f, 0.75f, 0.85f};
    /// Linear RGB of the water far below and in the distance downward.
    Vec3 deepColor{0.01f, 0.08f, 0.2f};
    /// How fast red, green and blue fade with distance, per metre.
    Vec3 absorption{0.1f, 0.035f, 0.022f};
    /// The fraction of a far object's colour that is the water's, per metre.
    float fogDensity = 0.02f;
    /// Direction the sunlight travels, normalised, and its linear colour at the surface.
    Vec3 sunDirection{0.2f, -1, 0.3f};
    Vec3 sunColor{1, 0.95f, 0.85f};
    /// Light from all around, linear RGB.
    Vec3 ambientColor{0.15f, 0.3f, 0.4f};
    /// 0 turns the caustics off; 1 is bright.
    float caustics = 1;
    /// 0 turns the light shafts off; 1 is strong.
    float lightShafts = 1;
    /// The depth below the surface at which caustics and shafts have faded to nothing, in metres.
    float lightDepth = 30;
};

} // namespace Engine
