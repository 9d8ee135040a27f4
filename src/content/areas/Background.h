#pragma once

namespace Engine {
class Object;
}

namespace Vantor {

/// The Home scene's fixed background, which every area shares: three set pieces that an area may hide and the water's
/// surface, which is moved to each area's height. The floor of every area lies about y = 0 and rises beyond 60 m from
/// the origin, where the default cameras stand.
struct Background {
    /// Far rock ridges all around, melting into the water.
    Engine::Object& deco1;
    /// Vents in the floor with streams of rising bubbles.
    Engine::Object& deco2;
    /// A scatter of boulders and sea fans in the middle distance.
    Engine::Object& deco3;
    /// The surface seen from below, at y = 0 of its object.
    Engine::Object& waterSurface;
};

/// Adds the background under `parent`.
Background AddBackground(Engine::Object& parent);

} // namespace Vantor
