#include "world/FishSchool.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Engine::Quat;
using Engine::Vec3;
using Engine::Random::Range;

constexpr Vec3 UP{0, 1, 0};
/// Metres inside the roaming box's faces at which a fish starts to turn back.
constexpr float EDGE_MARGIN = 1.5f;
/// Metres from the waypoint at which the school's middle has arrived and takes the next.
constexpr float ARRIVAL = 2.5f;
/// Metres beyond an obstacle's radius at which a fish starts to turn away.
constexpr float OBSTACLE_MARGIN = 1.5f;
/// Fish whose look ahead runs each frame.
constexpr std::size_t LOOKS_PER_FRAME = 8;
/// The sphere that a mouth finds, in body lengths.
constexpr float COLLIDER_RADIUS = 0.35f;
/// How far a fish swims, as a share of its sphere's radius, before its sphere is moved after it: a mouth finds a
/// fish at most this far from where it is drawn, and the sphere moves every few frames rather than every one.
constexpr float SYNC_SHARE = 0.5f;
/// Tail beats per body length swum.
constexpr float BEATS_PER_LENGTH = 0.7f;
/// The tail's swing, in body lengths.
constexpr float TAIL_AMPLITUDE = 0.12f;

// The steering weights.
constexpr float GOAL = 1;
constexpr float SEPARATION = 1.6f;
constexpr float ALIGNMENT = 0.7f;
constexpr float COHESION = 0.5f;
constexpr float CONTAINMENT = 2.5f;
constexpr float AVOIDANCE = 4;
constexpr float FLIGHT = 3;

Vec3 RandomIn(Vec3 halfExtents) {
    const float x = Range(-halfExtents.x, halfExtents.x);
    const float y = Range(-halfExtents.y, halfExtents.y);
    const float z = Range(-halfExtents.z, halfExtents.z);
    return {x, y, z};
}

Vec3 NormalizedOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0.0001f ? vector / length : fallback;
}

/// `from` turned toward `to` by at most the turn; both of unit length.
Vec3 TurnToward(Vec3 from, Vec3 to, const FishSchool::Turn& turn) {
    if (glm::dot(from, to) >= turn.cosine)
        return to;
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 0.0001f)
        axis = glm::length(glm::cross(from, UP)) > 0.0001f ? glm::cross(from, UP) : Vec3(1, 0, 0);
    return glm::normalize(Quat(turn.halfCosine, glm::normalize(axis) * turn.halfSine) * from);
}

Vec3 LimitClimb(Vec3 heading, float maxClimb) {
    heading.y = glm::clamp(heading.y, -maxClimb, maxClimb);
    return NormalizedOr(heading, {0, 0, 1});
}

Quat Facing(Vec3 heading) {
    // Unless it points straight up or down, as the length of its cross product with `UP` shows.
    const float level = heading.x * heading.x + heading.z * heading.z;
    return level > 0.0001f * 0.0001f ? glm::quatLookAtLH(heading, UP) : Quat(1, 0, 0, 0);
}

} // namespace

FishSchool::FishSchool(Options options) : _options(std::move(options)), _wantedCount(_options.wantedCount) {}

FishSchool::~FishSchool() = default;

Vec3 FishSchool::RoamingMin() const {
    return Transform().Position() - _options.roamingHalfExtents;
}

Vec3 FishSchool::RoamingMax() const {
    return Transform().Position() + _options.roamingHalfExtents;
}

void FishSchool::OnCreate() {
    for (std::size_t kind = 0; kind < _options.kinds.size(); ++kind) {
        Engine::Object& drawn = Object().AddChild("kind" + std::to_string(kind));
        const FishKind& look = _options.kinds[kind];
        std::vector<Engine::MeshRenderer::Lod> lods{{look.mesh, look.distantMesh ? look.detailFrom : 0}};
        if (look.distantMesh)
            lods.push_back({look.distantMesh, 0});
        _renderers.push_back(&drawn.Add<Engine::InstancedRenderer>(std::move(lods), look.material));
    }
    _waypoint = Transform().Position();
}

void FishSchool::OnStart() {
    while (std::ssize(_fish) < _wantedCount && !_options.kinds.empty())
        AddFish();
    ScheduleWaypointChange();
}

void FishSchool::AdjustCount() {
    const int count = static_cast<int>(_fish.size());
    if (_wantedCount >= 0 && _wantedCount < count) {
        Engine::Object& newest = *_fish.back().object;
        _fish.pop_back();
        newest.SetActive(false);
        newest.Destroy();
    } else if (_wantedCount > count && !_options.kinds.empty()) {
        AddFish();
    }
}

void FishSchool::RemoveFish(Engine::Object& fish) {
    const auto found = std::ranges::find(_fish, &fish, &Fish::object);
    if (found == _fish.end())
        return;
    _fish.erase(found);
    --_wantedCount;
    fish.SetActive(false);
    fish.Destroy();
}

void FishSchool::SetTargetPoint(Vec3 pos) {
    _speedFactor = Range(1.0f, _options.speedMultiplier);
    _waypoint = glm::clamp(pos, RoamingMin(), RoamingMax());
    for (Fish& fish : _fish) {
        if (_options.forceWaypoints) {
            fish.headingDelay = Range(0.0f, 1.0f) * _options.forcedDelay;
        } else {
            fish.target = _waypoint + fish.offset;
            fish.headingDelay = -1;
        }
    }
    ScheduleWaypointChange();
}

void FishSchool::ScheduleWaypointChange() {
    _waypointSeconds = Range(_options.minWaypointSeconds, _options.maxWaypointSeconds);
}

void FishSchool::AddFish() {
    const int kindIndex = Engine::Random::Range(0, static_cast<int>(_options.kinds.size()));
    const FishKind& kind = _options.kinds[static_cast<std::size_t>(kindIndex)];

    Fish fish{.kind = kindIndex};
    fish.position = glm::clamp(Middle() + RandomIn(_options.spawnHalfExtents), RoamingMin(), RoamingMax());
    const float yaw = Range(0.0f, glm::two_pi<float>());
    fish.heading = {std::sin(yaw), 0, std::cos(yaw)};
    fish.speed = kind.speed * Range(1 - _options.speedVariation, 1 + _options.speedVariation);
    fish.scale = Range(1 - _options.scaleVariation, 1 + _options.scaleVariation);
    fish.length = kind.length * fish.scale;
    fish.offset = RandomIn(_options.spawnHalfExtents);
    fish.target = _waypoint + fish.offset;
    fish.phase = Range(0.0f, 1.0f);

    Engine::Object& object = Object().AddChild("fish");
    object.SetLayer(_options.fishLayer);
    object.Transform().SetPosition(fish.position);
    object.Transform().SetRotation(Facing(fish.heading));
    object.Transform().SetLocalScale(Vec3(fish.scale));
    fish.collider = &object.Add<Engine::SphereCollider>(Vec3(0), kind.length * COLLIDER_RADIUS);
    fish.collider->SetTrigger(true);
    fish.object = &object;
    fish.synced = fish.position;
    _fish.push_back(fish);
}

void FishSchool::OnUpdate() {
    if (!_fish.empty())
        AdjustCount();

    const float seconds = Engine::Time::Delta();
    _centre = Transform().Position();
    _waypointSeconds -= seconds;
    if (_waypointSeconds <= 0 || (!_fish.empty() && glm::distance(Middle(), _waypoint) < ARRIVAL))
        SetTargetPoint(FarWaypoint());

    LookAhead();
    Flee();
    Gather();
    const float radians = _options.turnRate * seconds;
    const Turn turn{.radians = radians,
                    .cosine = std::cos(radians),
                    .halfSine = std::sin(0.5f * radians),
                    .halfCosine = std::cos(0.5f * radians)};
    for (std::size_t index = 0; index < _fish.size(); ++index)
        Steer(_fish[index], _neighbourhoods[index], seconds, turn);
    KeepOutOfObstacles();
    Place();
}

void FishSchool::Place() {
    for (Engine::InstancedRenderer* renderer : _renderers)
        renderer->Instances().clear();
    const Vec3 min = RoamingMin();
    const Vec3 max = RoamingMax();
    // The fish are the school's children. How the school's transform maps the world into its own space, worked out
    // once for them all.
    const Engine::Transform& school = Transform();
    const Quat intoSchool = glm::conjugate(school.Rotation());
    const Vec3 origin = school.ToLocal(Vec3(0));
    const glm::mat3 intoSchoolSpace(school.ToLocal({1, 0, 0}) - origin, school.ToLocal({0, 1, 0}) - origin,
                                    school.ToLocal({0, 0, 1}) - origin);
    for (Fish& fish : _fish) {
        fish.position = glm::clamp(fish.position, min, max);
        const Quat facing = Facing(fish.heading);
        Engine::Transform& place = fish.object->Transform();
        place.SetLocalPosition(intoSchoolSpace * fish.position + origin);
        place.SetLocalRotation(intoSchool * facing);
        const float slack = SYNC_SHARE * COLLIDER_RADIUS * fish.length;
        const Vec3 moved = fish.position - fish.synced;
        if (glm::dot(moved, moved) > slack * slack) {
            fish.collider->SyncTransform(fish.position, facing);
            fish.synced = fish.position;
        }
        _renderers[static_cast<std::size_t>(fish.kind)]->Instances().push_back(
            {.position = fish.position,
             .rotation = facing,
             .scale = fish.scale,
             .parameters = {fish.phase, TAIL_AMPLITUDE, fish.bend, 1}});
    }
}

Vec3 FishSchool::Middle() const {
    if (_fish.empty())
        return Transform().Position();
    Vec3 middle{0};
    for (const Fish& fish : _fish)
        middle += fish.position;
    return middle / static_cast<float>(_fish.size());
}

Vec3 FishSchool::FarWaypoint() const {
    // A few tries for a point across the box, so that the school cruises rather than hovers.
    const Vec3 from = Middle();
    const float far = 0.5f * std::min(_options.roamingHalfExtents.x, _options.roamingHalfExtents.z);
    Vec3 point{0};
    for (int draw = 0; draw < 8; ++draw) {
        point = Transform().Position() + RandomIn(_options.roamingHalfExtents);
        if (glm::distance(Engine::Vec2(point.x, point.z), Engine::Vec2(from.x, from.z)) > far)
            break;
    }
    return point;
}

void FishSchool::Gather() {
    const std::size_t count = _fish.size();
    _neighbourhoods.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        const float length = _fish[index].length;
        // Nothing farther than this from a fish makes it move apart.
        const float reach = std::max(_options.separationDistance * length, length);
        _neighbourhoods[index] = {.reachSquared = reach * reach};
    }
    const float neighbourSquared = _options.neighbourDistance * _options.neighbourDistance;
    for (std::size_t a = 0; a < count; ++a) {
        Fish& first = _fish[a];
        Neighbourhood& around = _neighbourhoods[a];
        // Kept here rather than in the fish, which the loop writes to.
        Vec3 position = first.position;
        const Vec3 heading = first.heading;
        const int kind = first.kind;
        const float apart = _options.separationDistance * first.length;
        Vec3 separation = around.separation;
        Vec3 alignment = around.alignment;
        Vec3 middle = around.middle;
        int neighbours = around.neighbours;
        for (std::size_t b = a + 1; b < count; ++b) {
            Fish& second = _fish[b];
            Neighbourhood& other = _neighbourhoods[b];
            const Vec3 away = position - second.position;
            const float distanceSquared = glm::dot(away, away);
            if (distanceSquared < std::max(around.reachSquared, other.reachSquared)) {
                const float distance = std::sqrt(distanceSquared);
                // From the second toward the first, as `NormalizedOr` would have it, without a second root.
                const bool isApart = distance > 0.0001f;
                const Vec3 unit = isApart ? away / distance : Vec3(0);
                const float otherApart = _options.separationDistance * second.length;
                if (distance < apart)
                    separation += (isApart ? unit : -heading) * (1 - distance / apart);
                if (distance < otherApart)
                    other.separation += (isApart ? -unit : -second.heading) * (1 - distance / otherApart);
                const float gap = 0.5f * (first.length + second.length);
                if (distance < gap) {
                    const Vec3 push = (isApart ? unit : Vec3(1, 0, 0)) * (gap - distance) * 0.5f;
                    position += push;
                    second.position -= push;
                }
            }
            if (kind == second.kind && distanceSquared < neighbourSquared) {
                alignment += second.heading;
                middle += second.position;
                ++neighbours;
                other.alignment += heading;
                other.middle += position;
                ++other.neighbours;
            }
        }
        first.position = position;
        around.separation = separation;
        around.alignment = alignment;
        around.middle = middle;
        around.neighbours = neighbours;
    }
}

void FishSchool::Steer(Fish& fish, const Neighbourhood& around, float seconds, const Turn& turn) {
    if (fish.headingDelay >= 0) {
        fish.headingDelay -= seconds;
        if (fish.headingDelay < 0)
            fish.target = _waypoint + fish.offset;
    }
    const float length = fish.length;
    fish.avoidSeconds -= seconds;
    const Vec3 avoidance = fish.avoidSeconds > 0 ? fish.avoidance : Vec3(0);
    // The pull of its place in the school fades as a fish nears it, so that it does not circle there.
    const Vec3 toTarget = fish.target - fish.position;
    const float pull = GOAL * std::clamp(glm::length(toTarget) / (4 * length + 1), 0.2f, 1.0f);
    const Vec3 wanted = pull * NormalizedOr(toTarget, fish.heading) + Flocking(fish, around) +
                        CONTAINMENT * Containment(fish.position) + AVOIDANCE * (ObstacleAvoidance(fish) + avoidance) +
                        FLIGHT * fish.flight;
    const Vec3 before = fish.heading;
    const Vec3 desired = LimitClimb(NormalizedOr(wanted, fish.heading), _options.maxClimb);
    fish.heading = LimitClimb(TurnToward(fish.heading, desired, turn), _options.maxClimb);

    // Positive when turning right; the body curves into the turn.
    const float turning = glm::dot(glm::cross(before, fish.heading), UP) / std::max(turn.radians, 1e-6f);
    fish.bend += (glm::clamp(turning, -1.0f, 1.0f) - fish.bend) * std::min(1.0f, 6 * seconds);

    const float fright = std::min(glm::length(fish.flight), 1.0f);
    const float speed = fish.speed * _speedFactor * glm::mix(1.0f, _options.fleeSpeedMultiplier, fright);
    fish.position += fish.heading * speed * seconds;
    // Exactly its remainder after one, as the phase is never negative.
    const float phase = fish.phase + speed * seconds / length * BEATS_PER_LENGTH;
    fish.phase = phase - std::floor(phase);
}

Vec3 FishSchool::Flocking(const Fish& fish, const Neighbourhood& around) const {
    Vec3 steer = SEPARATION * around.separation;
    if (around.neighbours > 0) {
        steer += ALIGNMENT * NormalizedOr(around.alignment, fish.heading);
        steer +=
            COHESION * NormalizedOr(around.middle / static_cast<float>(around.neighbours) - fish.position, Vec3(0));
    }
    return steer;
}

Vec3 FishSchool::Containment(Vec3 position) const {
    const Vec3 centre = _centre;
    const Vec3 inner = glm::max(_options.roamingHalfExtents - EDGE_MARGIN, Vec3(0));
    const Vec3 local = position - centre;
    // How far past the inner box, as a fraction of the margin, on each axis, pointing back inside.
    return -glm::sign(local) * glm::clamp((glm::abs(local) - inner) / EDGE_MARGIN, 0.0f, 1.0f);
}

Vec3 FishSchool::ObstacleAvoidance(const Fish& fish) const {
    Vec3 push{0};
    for (const Obstacle& obstacle : _options.obstacles) {
        const Vec3 away = fish.position - obstacle.center;
        const float reach = obstacle.radius + OBSTACLE_MARGIN;
        // Most fish are far from most obstacles.
        if (glm::dot(away, away) >= reach * reach)
            continue;
        const float distance = glm::length(away);
        push += NormalizedOr(away, UP) * (reach - distance) / OBSTACLE_MARGIN;
    }
    return push;
}

void FishSchool::LookAhead() {
    if (_options.avoidMask == 0 || _fish.empty())
        return;
    const std::size_t looks = std::min(LOOKS_PER_FRAME, _fish.size());
    const auto turn = [&](std::size_t look) -> Fish& { return _fish[(_lookAheadTurn + look) % _fish.size()]; };
    // The fish swim close together, so one search of the world finds what any of their rays might meet.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    for (std::size_t look = 0; look < looks; ++look) {
        const Fish& fish = turn(look);
        const Vec3 end = fish.position + fish.heading * (_options.lookAhead * fish.length);
        min = glm::min(min, glm::min(fish.position, end));
        max = glm::max(max, glm::max(fish.position, end));
    }
    const int found = Engine::Physics::OverlapBoundsNonAlloc(min, max, _candidates, _options.avoidMask);
    const bool isComplete = found < static_cast<int>(_candidates.size());
    for (std::size_t look = 0; look < looks; ++look) {
        Fish& fish = turn(look);
        float reach = _options.lookAhead * fish.length;
        bool isBlocked = false;
        Engine::RaycastHit hit;
        if (isComplete) {
            for (int candidate = 0; candidate < found; ++candidate)
                if (_candidates[candidate]->Raycast(fish.position, fish.heading, reach, hit)) {
                    isBlocked = true;
                    reach = hit.distance;
                    _hit[0] = hit;
                }
        } else {
            isBlocked =
                Engine::Physics::RaycastNonAlloc(fish.position, fish.heading, _hit, reach, _options.avoidMask) > 0;
        }
        if (isBlocked) {
            // Along the surface and away from it, so that the fish slides off rather than stops.
            const Vec3 normal = _hit[0].normal;
            fish.avoidance = NormalizedOr(normal + (fish.heading - normal * glm::dot(fish.heading, normal)), normal);
            fish.avoidSeconds = 0.5f;
        }
    }
    _lookAheadTurn += looks;
}

void FishSchool::Flee() {
    for (Fish& fish : _fish)
        fish.flight = Vec3(0);
    if (_options.predatorMask == 0 || _fish.empty())
        return;
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    for (const Fish& fish : _fish) {
        min = glm::min(min, fish.position);
        max = glm::max(max, fish.position);
    }
    const float reach = _options.fleeDistance;
    const int found =
        Engine::Physics::OverlapBoundsNonAlloc(min - reach, max + reach, _predators, _options.predatorMask);
    // Of each predator, the middle of its body and the square of the distance from it beyond which it is out of reach.
    std::array<std::pair<Vec3, float>, std::tuple_size_v<decltype(_predators)>> around{};
    for (int predator = 0; predator < found; ++predator) {
        const Engine::Collider& collider = *_predators[predator];
        const Engine::Transform& body = collider.Transform();
        // A box lies along its length from tail to head; a sphere is a point.
        Vec3 half{0};
        Vec3 centre{0};
        if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(&collider)) {
            centre = box->Center();
            half = {0, 0, box->Size().z * 0.5f};
        } else if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider)) {
            centre = sphere->Center();
        }
        const Vec3 tail = body.ToWorld(centre - half);
        const Vec3 head = body.ToWorld(centre + half);
        _predatorBodies[static_cast<std::size_t>(predator)] = {tail, head};
        // Nothing within reach of the body lies farther than this from its middle.
        const float bound = 0.5f * glm::distance(tail, head) + reach;
        around[static_cast<std::size_t>(predator)] = {0.5f * (tail + head), bound * bound};
    }
    for (Fish& fish : _fish)
        for (int predator = 0; predator < found; ++predator) {
            // Most fish are far from most predators.
            const auto& [middle, boundSquared] = around[static_cast<std::size_t>(predator)];
            const Vec3 fromMiddle = fish.position - middle;
            if (glm::dot(fromMiddle, fromMiddle) >= boundSquared)
                continue;
            const auto& [tail, head] = _predatorBodies[static_cast<std::size_t>(predator)];
            const Vec3 along = head - tail;
            const float lengthSquared = glm::dot(along, along);
            const float share =
                lengthSquared > 0 ? glm::clamp(glm::dot(fish.position - tail, along) / lengthSquared, 0.0f, 1.0f) : 0;
            const Vec3 away = fish.position - (tail + along * share);
            const float distance = glm::length(away);
            if (distance >= reach || distance < 0.0001f)
                continue;
            // Out to the side, as a school parts round a shark: a fish right in front of the head sees it come
            // straight at it and hardly knows which way to go, and is the one that is caught.
            const Vec3 aside = lengthSquared > 0 ? away - along * (glm::dot(away, along) / lengthSquared) : away;
            fish.flight += aside / distance * (1 - distance / reach);
        }
}

void FishSchool::KeepOutOfObstacles() {
    for (Fish& fish : _fish) {
        for (const Obstacle& obstacle : _options.obstacles) {
            const Vec3 away = fish.position - obstacle.center;
            if (glm::dot(away, away) < obstacle.radius * obstacle.radius)
                fish.position = obstacle.center + NormalizedOr(away, UP) * obstacle.radius;
        }
    }
}
