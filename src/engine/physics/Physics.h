#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The rigid-body world, stepped by the runtime after each round of `OnFixedUpdate`. Queries see every enabled
/// collider of an active object as of the last step or the last move made through `Rigidbody` or `Collider`; one
/// leaves the world as soon as it is disabled, or its object deactivated or destroyed (at the end of the frame).
/// Layer masks have one bit a layer (see `Layers`). No query allocates, and a step does so only while the world
/// warms up: when bodies meet more things, or more at once, than they have before.
///
/// A body's object shows where the body is drawn: between steps the runtime sets its transform to the pose
/// interpolated between the last two steps, and puts it back at the real pose before the next round of
/// `OnFixedUpdate`. Code that reads or writes the transform in `OnFixedUpdate` meets the real pose; elsewhere,
/// `Rigidbody::Position` and `Rotation` give it. A transform that code has moved is taken as a move of the body
/// before the next step.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Fills `hits` with up to its size of the colliders that the ray meets within `maxDistance`, nearest first, and
    /// returns how many. A ray of length 0 meets nothing.
    static int RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                               std::uint32_t layerMask);
    /// Fills `colliders` with up to its size of the colliders that overlap the sphere, and returns how many.
    static int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Collider*> colliders,
                                     std::uint32_t layerMask);

    /// Fills `colliders` with up to its size of the colliders whose bounds meet the box from `min` to `max`, and
    /// returns how many. They are the candidates for the caller's own exact tests (`Collider::Raycast`,
    /// `Collider::OverlapsSphere`), so that several tests of one neighbourhood search the world once.
    static int OverlapBoundsNonAlloc(Vec3 min, Vec3 max, std::span<Collider*> colliders, std::uint32_t layerMask);

    /// Whether bodies on these two layers push each other; all pairs do until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

    /// Moves every body by one step of `seconds`.
    void Step(float seconds);

    struct World;
    World& Internal() { return *_world; }

private:
    friend class Runtime;

    /// Before the round of `OnFixedUpdate`: every body's object back at the real pose.
    void ShowRealPoses();
    /// After the frame's last step: every body's object at its drawn pose.
    void ShowDrawnPoses();

    std::unique_ptr<World> _world;
};

} // namespace Engine
