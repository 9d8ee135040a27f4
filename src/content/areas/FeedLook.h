#pragma once

#include "content/areas/MeshBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "world/FishSchool.h"

#include <vector>

namespace Vantor {

/// How a kind of small fish looks, for `FishMesh`.
struct FishShape {
    /// Snout to tail fork, metres.
    float length = 0.25f;
    /// The body's depth at its deepest, and its width, as fractions of the length.
    float depth = 0.22f;
    float width = 0.1f;
    /// Linear RGB of the back, the belly and a band along the flank (alpha: how strong).
    Engine::Vec3 backColor{0.05f, 0.16f, 0.26f};
    Engine::Vec3 bellyColor{0.8f, 0.84f, 0.86f};
    Engine::Color bandColor{0.6f, 0.65f, 0.7f, 0.3f};
    /// Linear RGB of the tail and fins.
    Engine::Vec3 finColor{0.3f, 0.4f, 0.45f};
    /// Dark bars across the flank, 0 for none.
    int bars = 0;
};

/// A small fish of under two hundred triangles, snout toward +z, for `Material::Kind::Skin`: `extra.x` the distance
/// behind the snout in body lengths, `extra.y` how much the vertex follows the swimming wave. A `distant` one has about
/// a quarter of the triangles and no eyes.
MeshBuilder FishMesh(const FishShape& shape, bool distant = false);

/// The kinds of small fish that schools are made of: silvery sardines, blue-and-yellow fusiliers, banded reef fish.
const FishShape& SardineShape();
const FishShape& FusilierShape();
const FishShape& BandedShape();

/// The kinds of fish that a tank's school is made of, each with its mesh and pace.
std::vector<FishKind> SchoolFishKinds();

/// The plankton cloud: tiny, soft, slowly drifting motes, filling a box of `size` metres around its object.
Engine::ParticleSystem::Options PlanktonLook(Engine::Vec3 size);

/// A thin stream of bubbles rising from a point.
Engine::ParticleSystem::Options BubbleLook();

} // namespace Vantor
