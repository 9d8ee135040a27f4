#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Collider;
class InstancedRenderer;
struct Material;
class Mesh;
class Object;
class SphereCollider;
} // namespace Engine

/// One kind of fish of a school: its look and its pace.
struct FishKind {
    /// Drawn once per fish through one renderer for the kind. With a `Skin` material its tail beats as it swims.
    std::shared_ptr<const Engine::Mesh> mesh;
    /// Drawn in place of `mesh` for a fish that covers less than `detailFrom` of the screen's height, as most of a
    /// school seen across the tank does; null to draw `mesh` at every size.
    std::shared_ptr<const Engine::Mesh> distantMesh;
    float detailFrom = 0;
    std::shared_ptr<const Engine::Material> material;
    /// Metres from snout to tail at scale 1.
    float length = 0.25f;
    /// Cruising speed in metres per second.
    float speed = 1.2f;
};

/// A flock of fish that swim together toward a waypoint inside a roaming box around the school's object: they keep
/// apart, align with and close up on their neighbours of the same kind, steer round obstacles and change the waypoint
/// at random intervals. Each fish is an object of its own below the school, with a trigger sphere on the layer that
/// `Options::fishLayer` names, which follows it; the school draws every fish of a kind in one go.
///
/// The school approaches its wanted number by one fish a frame, as long as it has a fish.
class FishSchool final : public Engine::Component {
public:
    /// A sphere in world space that fish steer round.
    struct Obstacle {
        Engine::Vec3 center{0};
        /// In metres.
        float radius = 1;
    };

    struct Options {
        /// One is drawn uniformly for each new fish.
        std::vector<FishKind> kinds;
        /// The fish that the school starts with.
        int wantedCount = 0;
        /// The physics layer of the fish's spheres.
        int fishLayer = 0;
        /// The box in which fish and waypoint stay, centred on the school's object: half its width (x), height (y)
        /// and depth (z), in metres.
        Engine::Vec3 roamingHalfExtents{10, 3, 10};
        /// New fish appear within this of the school's middle.
        Engine::Vec3 spawnHalfExtents{1.5f, 0.75f, 1.5f};
        /// At each change of waypoint the school's pace becomes a random 1 to this times each fish's own.
        float speedMultiplier = 1.6f;
        /// Seconds between the school's own changes of waypoint.
        float minWaypointSeconds = 6;
        float maxWaypointSeconds = 14;
        /// Whether fish turn to a new waypoint one after another, each within `forcedDelay` seconds, rather than all
        /// at once.
        bool forceWaypoints = true;
        float forcedDelay = 1.2f;
        /// A fish's size and speed are drawn within these fractions either side of its kind's.
        float scaleVariation = 0.25f;
        float speedVariation = 0.2f;
        /// Metres: neighbours within `neighbourDistance` align and close up; those nearer than `separationDistance`
        /// body lengths move apart.
        float neighbourDistance = 2.5f;
        float separationDistance = 2.5f;
        /// The fastest turn, radians per second.
        float turnRate = 2.2f;
        /// The steepest climb or dive, as the vertical part of the heading.
        float maxClimb = 0.45f;
        std::vector<Obstacle> obstacles;
        /// Layers that fish look ahead for, such as the ground and rock, and how far, in body lengths.
        std::uint32_t avoidMask = 0;
        float lookAhead = 5;
        /// Layers of what fish flee, such as sharks: a fish that comes within `fleeDistance` metres of one's body
        /// darts away from it, up to `fleeSpeedMultiplier` times its pace, the faster the nearer.
        std::uint32_t predatorMask = 0;
        float fleeDistance = 1.5f;
        float fleeSpeedMultiplier = 1.5f;
    };

    /// A fish of the school, as it swims.
    struct Fish {
        Engine::Object* object = nullptr;
        /// On `object`; moved with it every frame.
        Engine::SphereCollider* collider = nullptr;
        int kind = 0;
        Engine::Vec3 position{0};
        /// Of unit length.
        Engine::Vec3 heading{0, 0, 1};
        /// The fish's own pace in metres per second, before the school's factor.
        float speed = 1;
        float scale = 1;
        /// Metres from snout to tail: its kind's length at its scale.
        float length = 0.25f;
        /// Where it heads: the waypoint, give or take its place in the school.
        Engine::Vec3 target{0};
        Engine::Vec3 offset{0};
        /// Seconds until it takes up the school's new waypoint; negative when it has.
        float headingDelay = -1;
        /// Away from what a look ahead found, for a while.
        Engine::Vec3 avoidance{0};
        float avoidSeconds = 0;
        /// Away from the predators near it, stronger the nearer they are; zero when none is.
        Engine::Vec3 flight{0};
        /// Of the tail's beat, in turns, and how hard it is turning, -1 to 1.
        float phase = 0;
        float bend = 0;
        /// Where its sphere was last put.
        Engine::Vec3 synced{0};
    };

    /// The most that a fish turns in a frame, and what turning by it takes, worked out once for the school.
    struct Turn {
        float radians = 0;
        float cosine = 1;
        /// Of half the angle, for the rotation by it about an axis.
        float halfSine = 0;
        float halfCosine = 1;
    };

    explicit FishSchool(Options options);
    ~FishSchool() override;

    /// May be below the number of fish for a few frames, or negative, which leaves the school as it is.
    int WantedCount() const { return _wantedCount; }
    void SetWantedCount(int count) { _wantedCount = count; }

    /// In the order they were added.
    std::span<const Fish> Fishes() const { return _fish; }
    Engine::Vec3 Waypoint() const { return _waypoint; }
    float SpeedFactor() const { return _speedFactor; }
    Engine::Vec3 RoamingMin() const;
    Engine::Vec3 RoamingMax() const;

    /// One step toward the wanted number: the newest fish goes, or a new one comes.
    void AdjustCount();
    /// Takes that fish out and lowers the wanted number with it, so that it is not replaced. Anything that is not one
    /// of the school's fish is ignored.
    void RemoveFish(Engine::Object& fish);
    /// Sends the school toward the point, kept in the roaming box, at a new pace, and starts a new wait for the
    /// school's own next change.
    void SetTargetPoint(Engine::Vec3 pos);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void AddFish();
    /// The mean position of the fish; the school's object's when there are none.
    Engine::Vec3 Middle() const;
    Engine::Vec3 FarWaypoint() const;
    void ScheduleWaypointChange();
    /// What a fish makes of its neighbours.
    struct Neighbourhood {
        /// Away from those too near, the more the nearer.
        Engine::Vec3 separation{0};
        /// The headings and positions of those of its kind within reach, summed.
        Engine::Vec3 alignment{0};
        Engine::Vec3 middle{0};
        int neighbours = 0;
        /// The square of the distance within which another fish may make it move apart.
        float reachSquared = 0;
    };

    /// One pass over the pairs of fish: each fish's neighbourhood, and fish that overlap moved apart by half the
    /// overlap each.
    void Gather();
    void Steer(Fish& fish, const Neighbourhood& around, float seconds, const Turn& turn);
    Engine::Vec3 Flocking(const Fish& fish, const Neighbourhood& around) const;
    Engine::Vec3 Containment(Engine::Vec3 position) const;
    Engine::Vec3 ObstacleAvoidance(const Fish& fish) const;
    /// The next few fish look ahead for what they might swim into.
    void LookAhead();
    /// Finds the predators near the school and the way each fish flees them.
    void Flee();
    /// Steering keeps fish off the obstacles; this puts back one that was crowded onto one.
    void KeepOutOfObstacles();
    /// Puts each fish's object and sphere where it is, and draws it.
    void Place();

    Options _options;
    std::vector<Fish> _fish;
    /// Of each fish, in the same order; kept between frames so that it does not allocate.
    std::vector<Neighbourhood> _neighbourhoods;
    std::vector<Engine::InstancedRenderer*> _renderers;
    int _wantedCount;
    Engine::Vec3 _waypoint{0};
    /// The school's object's world position this frame.
    Engine::Vec3 _centre{0};
    float _speedFactor = 1;
    float _waypointSeconds = 0;
    /// The next fish to look ahead.
    std::size_t _lookAheadTurn = 0;
    std::array<Engine::RaycastHit, 1> _hit{};
    /// What the rays of one round of looks might meet.
    std::array<Engine::Collider*, 32> _candidates{};
    /// The predators near the school, and the line along each one's body from tail to head, in world space.
    std::array<Engine::Collider*, 16> _predators{};
    std::array<std::pair<Engine::Vec3, Engine::Vec3>, 16> _predatorBodies{};
};
