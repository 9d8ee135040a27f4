/*
 * Steps a Bullet world, keeps transforms and bodies in agreement, and answers ray, sphere and
 * bounds queries. A step takes in transforms that the game has moved, simulates, then writes the
 * new poses back through `Show`, whose record of what it wrote lets the next step tell the game's
 * moves from its own. Queries gather candidates from the broadphase and from the world's list of
 * triggers, and fill the caller's buffer through a callback. Ray and sphere queries test the exact
 * shapes, while bounds queries settle for bounding boxes.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/World.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr float GRAVITY = -9.81f;
/// The longest ray that the broadphase is asked about, in metres.
constexpr float LONGEST_RAY = 1e5f;

// So that whatever counts or checks allocations sees Bullet's too.
void* BulletAllocate(std::size_t size) {
    return ::operator new(size);
}

void BulletFree(void* memory) {
    ::operator delete(memory);
}

/// More pairs than the fullest tank's bounds overlap in at once.
constexpr int PAIRS_RESERVED = 1024;

/// Grows the cache's arrays, which double whenever the pairs outnumber them, as far as that many pairs need, so that no
/// step allocates for them: pairs of stand-in proxies are added and taken out again, and the arrays keep their size.
void ReservePairs(btOverlappingPairCache& cache, btDispatcher& dispatcher, int count) {
    std::vector<btBroadphaseProxy> proxies(static_cast<std::size_t>(count) + 1);
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        // The cache tells pairs apart by these ids, so they must differ; filters with all bits set
        // let each pair through.
        proxies[i].m_uniqueId = static_cast<int>(i) + 1;
        proxies[i].m_collisionFilterGroup = -1;
        proxies[i].m_collisionFilterMask = -1;
    }
    for (std::size_t i = 1; i < proxies.size(); ++i)
        cache.addOverlappingPair(&proxies[0], &proxies[i]);
    for (std::size_t i = 1; i < proxies.size(); ++i)
        cache.removeOverlappingPair(&proxies[0], &proxies[i], &dispatcher);
}

// The user index says which type the user pointer holds. A body collides by the layer of its own
// object, whatever the layers of its colliders, whereas queries go by each collider's layer. The
// mask keeps row indices and shifts within 0 to 31.
int LayerOf(const btCollisionObject& object) {
    const int layer = object.getUserIndex() == static_cast<int>(Carrier::Body)
                          ? static_cast<const Rigidbody*>(object.getUserPointer())->Object().Layer()
                          : static_cast<const Collider*>(object.getUserPointer())->Object().Layer();
    return layer & 31;
}

bool IsOnLayers(const Collider& collider, std::uint32_t layerMask) {
    return (layerMask >> (collider.Object().Layer() & 31) & 1) != 0;
}

/// Calls `visit` with each collider that this object of the broadphase carries.
template <class Visit>
void ForEachCollider(const btCollisionObject& object, Visit&& visit) {
    // Being on the body's list is not enough: a collider counts only if this very object carries
    // it.
    if (object.getUserIndex() == static_cast<int>(Carrier::Body)) {
        auto& body = *static_cast<Rigidbody*>(object.getUserPointer());
        for (Collider* collider : body.Internal().colliders)
            if (collider->Internal().carrier == &object)
                visit(*collider);
    } else {
        visit(*static_cast<Collider*>(object.getUserPointer()));
    }
}

struct Intersection {
    float distance = 0;
    Vec3 normal{0};
};

/// Where a ray from outside the shape first meets it. A ray that starts inside meets nothing.
bool IntersectRay(const Collider::Shape& shape, Vec3 origin, Vec3 direction, float maxDistance, Intersection& out) {
    const btTransform pose = shape.WorldTransform();
    if (shape.kind == Collider::Shape::Kind::Sphere) {
        // Takes the direction as of unit length. From 5 m off the centre of a sphere of radius 1,
        // heading straight at it, `along` is -5, `outside` 24 and the discriminant 1, so the hit
        // is at 5 - 1 = 4.
        const float radius = shape.scaledExtents.x;
        const Vec3 fromCenter = origin - FromBullet(pose.getOrigin());
        const float along = glm::dot(fromCenter, direction);
        const float outside = glm::dot(fromCenter, fromCenter) - radius * radius;
        const float discriminant = along * along - outside;
        // The start is inside or on the surface, the ray heads away, or it passes by.
        if (outside <= 0 || along > 0 || discriminant < 0)
            return false;
        out.distance = -along - std::sqrt(discriminant);
        out.normal = glm::normalize(fromCenter + direction * out.distance);
        return out.distance <= maxDistance;
    }

    const Vec3 start = FromBullet(pose.invXform(ToBullet(origin)));
    const Vec3 heading = FromBullet(ToBullet(direction) * pose.getBasis()); // Into the box's own axes.
    const Vec3 half = shape.scaledExtents;
    // Each pair of opposite faces bounds a slab, and the ray is in the box between its last entry
    // and its first exit. With half extents of 1, a ray from (-3, 0.5, 0) along +x enters at 2,
    // leaves at 4 and stays within the other two slabs, so it hits at 2 with normal (-1, 0, 0).
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab would divide by about zero. It misses if it runs outside;
        // otherwise this axis sets no limit.
        if (std::abs(heading[axis]) < 1e-12f) {
            if (std::abs(start[axis]) > half[axis])
                return false;
            continue;
        }
        float near = (-half[axis] - start[axis]) / heading[axis];
        float far = (half[axis] - start[axis]) / heading[axis];
        if (near > far)
            std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
    }
    // A negative entry means that the box is behind the start or around it. A start exactly on a
    // face, heading in, enters at 0 and does hit.
    if (enterAxis < 0 || enter < 0 || enter > leave || enter > maxDistance)
        return false;
    Vec3 normal{0};
    normal[enterAxis] = heading[enterAxis] > 0 ? -1.0f : 1.0f;
    out.distance = enter;
    out.normal = FromBullet(pose.getBasis() * ToBullet(normal));
    return true;
}

bool OverlapsSphere(const Collider::Shape& shape, Vec3 center, float radius) {
    const btTransform pose = shape.WorldTransform();
    if (shape.kind == Collider::Shape::Kind::Sphere) {
        const Vec3 between = center - FromBullet(pose.getOrigin());
        const float reach = radius + shape.scaledExtents.x;
        return glm::dot(between, between) <= reach * reach;
    }
    const Vec3 local = FromBullet(pose.invXform(ToBullet(center)));
    // A centre inside the box is its own nearest point, at distance 0. Touching counts: half
    // extents of 1, a centre at (2, 0, 0) and radius 1 compare 1 <= 1.
    const Vec3 nearest = glm::clamp(local, -shape.scaledExtents, shape.scaledExtents);
    const Vec3 between = local - nearest;
    return glm::dot(between, between) <= radius * radius;
}

// Tests the colliders behind each proxy that the broadphase reports; triggers come straight to
// `Visit`. The buffer must not be empty, as `Insert` reads its last entry when it is full.
class RayCallback final : public btBroadphaseRayCallback {
public:
    RayCallback(Vec3 origin, Vec3 direction, float length, std::span<RaycastHit> hits, std::uint32_t layerMask)
        : _origin(origin), _direction(direction), _length(length), _hits(hits), _layerMask(layerMask) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase reads the inverses, signs and length from the base class, so they
            // must be set before `rayTest`. A huge inverse stands in for a division by zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    int Count() const { return _count; }

    bool process(const btBroadphaseProxy* proxy) override {
        ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        [this](Collider& collider) { Visit(collider); });
        return true;
    }

    void Visit(Collider& collider) {
        Intersection meeting;
        if (IsOnLayers(collider, _layerMask) &&
            IntersectRay(collider.Internal(), _origin, _direction, _length, meeting))
            Insert({&collider, _origin + _direction * meeting.distance, meeting.normal, meeting.distance});
    }

private:
    /// Keeps the nearest hits, in order, in the caller's buffer.
    void Insert(const RaycastHit& hit) {
        // A full buffer gives up its farthest hit for a nearer one: with 1, 4 and 6 in room for
        // three, a hit at 3 drops the 6, shifts the 4 along and leaves 1, 3, 4.
        if (_count == static_cast<int>(_hits.size())) {
            if (hit.distance >= _hits[_count - 1].distance)
                return;
            --_count;
        }
        int place = _count++;
        for (; place > 0 && _hits[place - 1].distance > hit.distance; --place)
            _hits[place] = _hits[place - 1];
        _hits[place] = hit;
    }

    Vec3 _origin;
    Vec3 _direction;
    float _length;
    std::span<RaycastHit> _hits;
    std::uint32_t _layerMask;
    int _count = 0;
};

// Collects colliders in the order met, not by distance; once the buffer is full, the rest are
// dropped.
class SphereCallback final : public btDbvt::ICollide {
public:
    SphereCallback(Vec3 center, float radius, std::span<Collider*> colliders, std::uint32_t layerMask)
        : _center(center), _radius(radius), _colliders(colliders), _layerMask(layerMask) {}

    int Count() const { return _count; }

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        [this](Collider& collider) { Visit(collider); });
    }

    void Visit(Collider& collider) {
        if (_count < static_cast<int>(_colliders.size()) && IsOnLayers(collider, _layerMask) &&
            OverlapsSphere(collider.Internal(), _center, _radius))
            _colliders[_count++] = &collider;
    }

private:
    Vec3 _center;
    float _radius;
    std::span<Collider*> _colliders;
    std::uint32_t _layerMask;
    int _count = 0;
};

// Takes a proxy's colliders on the strength of its bounds alone, so a body's colliders are listed
// together when their joint bounds overlap. `Add` tests no bounds, so triggers must be checked
// before they reach it.
class BoundsCallback final : public btDbvt::ICollide {
public:
    BoundsCallback(std::span<Collider*> colliders, std::uint32_t layerMask)
        : _colliders(colliders), _layerMask(layerMask) {}

    int Count() const { return _count; }

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        [this](Collider& collider) { Add(collider); });
    }

    void Add(Collider& collider) {
        if (_count < static_cast<int>(_colliders.size()) && IsOnLayers(collider, _layerMask))
            _colliders[_count++] = &collider;
    }

private:
    std::span<Collider*> _colliders;
    std::uint32_t _layerMask;
    int _count = 0;
};

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("Layers are numbered 0 to 31");
}

} // namespace

bool LayerDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    return btCollisionDispatcher::needsCollision(body0, body1) &&
           (_collides[LayerOf(*body0)] >> LayerOf(*body1) & 1) != 0;
}

// The reserved room is no limit: the pools still grow, and allocate, in a step that needs more.
ReservedSolver::ReservedSolver() {
    // A contact has up to four points, each with a row and two of friction.
    constexpr int ROWS = 4 * RESERVED_CONTACTS;
    m_tmpSolverBodyPool.reserve(RESERVED_BODIES);
    m_tmpSolverContactConstraintPool.reserve(ROWS);
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * ROWS);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(ROWS);
    m_orderTmpConstraintPool.reserve(ROWS);
    m_orderFrictionConstraintPool.reserve(2 * ROWS);
}

// Leaves out the update of bounds that Bullet's own version begins with. `Physics::Step` does it
// after the simulation instead, so queries between steps see the new bounds and the next detection
// starts from them.
void DynamicsWorld::performDiscreteCollisionDetection() {
    computeOverlappingPairs();
    m_dispatcher1->dispatchAllCollisionPairs(m_broadphasePairCache->getOverlappingPairCache(), getDispatchInfo(),
                                             m_dispatcher1);
}

// Must run before Bullet allocates anything, or memory from its default allocator would be handed
// to `BulletFree`. The static makes it happen once, however many worlds are made.
Physics::World::Allocation::Allocation() {
    [[maybe_unused]] static const bool isSetUp = [] {
        btAlignedAllocSetCustom(BulletAllocate, BulletFree);
        return true;
    }();
}

Physics::World::World() {
    collides.fill(~0u);
    world.setGravity({0, GRAVITY, 0});
    // Only what moves has its bounds updated at each step; the rest is updated when it is moved.
    world.setForceUpdateAllAabbs(false);
    // Stretches a moving object's leaf ahead of it by a tenth of its half size, so that small
    // moves stay inside and leave the tree alone.
    broadphase.m_prediction = 0.1f;
    // One group for the solver, rather than an island at a time, whose lists would grow with the islands.
    world.getSimulationIslandManager()->setSplitIslands(false);
    ReservePairs(*broadphase.getOverlappingPairCache(), dispatcher, PAIRS_RESERVED);
}

Physics::World::~World() = default;

Physics::Physics() : _world(std::make_unique<World>()) {}

Physics::~Physics() = default;

// Returns how many hits were written, nearest first; when more are met than fit, the nearest are
// kept. The direction may have any length but zero.
int Physics::RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                             std::uint32_t layerMask) {
    // An infinite distance is cut to the longest ray, and the negated test below also turns away
    // NaN.
    const float length = std::min(maxDistance, LONGEST_RAY);
    if (hits.empty() || !(length > 0) || glm::dot(direction, direction) == 0)
        return 0;
    const Vec3 unit = glm::normalize(direction);
    RayCallback callback(origin, unit, length, hits, layerMask);
    World& world = *Current()._world;
    world.broadphase.rayTest(ToBullet(origin), ToBullet(origin + unit * length), callback);
    for (Collider* trigger : world.triggers)
        callback.Visit(*trigger);
    return callback.Count();
}

int Physics::OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Collider*> colliders, std::uint32_t layerMask) {
    if (colliders.empty() || !(radius >= 0))
        return 0;
    SphereCallback callback(center, radius, colliders, layerMask);
    World& world = *Current()._world;
    const btDbvtVolume bounds = btDbvtVolume::FromMM(ToBullet(center - radius), ToBullet(center + radius));
    // The broadphase keeps its objects in two trees, so both are searched. The queries share one
    // stack to spare allocations, so none may run inside another or on a second thread.
    for (const btDbvt& set : world.broadphase.m_sets)
        set.collideTVNoStackAlloc(set.m_root, bounds, world.queryStack, callback);
    for (Collider* trigger : world.triggers)
        callback.Visit(*trigger);
    return callback.Count();
}

int Physics::OverlapBoundsNonAlloc(Vec3 min, Vec3 max, std::span<Collider*> colliders, std::uint32_t layerMask) {
    if (colliders.empty() || !glm::all(glm::lessThanEqual(min, max)))
        return 0;
    BoundsCallback callback(colliders, layerMask);
    World& world = *Current()._world;
    const btDbvtVolume bounds = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
    for (const btDbvt& set : world.broadphase.m_sets)
        set.collideTVNoStackAlloc(set.m_root, bounds, world.queryStack, callback);
    for (Collider* trigger : world.triggers) {
        if (!IsOnLayers(*trigger, layerMask))
            continue;
        const Collider::Shape& shape = trigger->Internal();
        btVector3 lowest;
        btVector3 highest;
        shape.bullet->getAabb(shape.WorldTransform(), lowest, highest);
        if (Intersect(bounds, btDbvtVolume::FromMM(lowest, highest)))
            callback.Add(*trigger);
    }
    return callback.Count();
}

// A shape without a carrier is out of the world. The direction is used as given, without
// normalising, and `hit` is left untouched on a miss.
bool Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    Intersection meeting;
    if (!_shape || !_shape->carrier || !IntersectRay(*_shape, origin, direction, maxDistance, meeting))
        return false;
    hit = {this, origin + direction * meeting.distance, meeting.normal, meeting.distance};
    return true;
}

bool Collider::OverlapsSphere(Vec3 center, float radius) const {
    return _shape && _shape->carrier && Engine::OverlapsSphere(*_shape, center, radius);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto& collides = Current()._world->collides;
    // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5, so `needsCollision`
    // answers the same whichever body comes first.
    const auto set = [&](int row, int column) {
        collides[row] = ignore ? collides[row] & ~(1u << column) : collides[row] | 1u << column;
    };
    set(layer1, layer2);
    set(layer2, layer1);

    // Pairs that are touching now would otherwise keep their last contacts.
    World& world = *Current()._world;
    btOverlappingPairCache& cache = *world.broadphase.getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index) {
        const auto& first = *static_cast<const btCollisionObject*>(pairs[index].m_pProxy0->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(pairs[index].m_pProxy1->m_clientObject);
        // Cleaning frees the pair's algorithm and its contacts but keeps the pair, so contacts can
        // form again if the layers are later allowed to meet.
        if ((collides[LayerOf(first)] >> LayerOf(second) & 1) == 0)
            cache.cleanOverlappingPair(pairs[index], &world.dispatcher);
    }
}

void Physics::Step(float seconds) {
    World& world = *_world;
    for (Rigidbody* body : world.bodies) {
        Rigidbody::Body& inside = body->Internal();
        const Transform& transform = body->Transform();
        if (transform.Scale() != inside.scale)
            world.Reshape(*body);
        // Local poses are compared, so only a write to the body's own transform since `Show`
        // counts as a move; a parent that moved does not.
        if (transform.LocalPosition() != inside.writtenLocalPosition ||
            transform.LocalRotation() != inside.writtenLocalRotation)
            world.Move(*body, transform.Position(), transform.Rotation());
    }

    // With no substeps allowed, Bullet makes one step of exactly this length and carries no
    // leftover time over.
    world.world.stepSimulation(seconds, 0, seconds);
    world.world.updateAabbs();

    for (Rigidbody* body : world.bodies) {
        Rigidbody::Body& inside = body->Internal();
        const btTransform pose = inside.ObjectPose();
        inside.previousPosition = inside.steppedPosition;
        inside.previousRotation = inside.steppedRotation;
        inside.steppedPosition = FromBullet(pose.getOrigin());
        inside.steppedRotation = FromBullet(pose.getRotation());
        World::Show(*body, inside.steppedPosition, inside.steppedRotation);
        // Shapes with `own` set are placed separately: the offset applies first, in the object's
        // frame, and then the new pose.
        for (Collider* collider : inside.colliders) {
            Collider::Shape& shape = collider->Internal();
            if (shape.own)
                world.PlaceOwn(shape, pose * shape.offset);
        }
    }
}

void Physics::ShowRealPoses() {
    for (Rigidbody* body : _world->bodies) {
        const Rigidbody::Body& inside = body->Internal();
        const Transform& transform = body->Transform();
        // A transform that differs from the record holds a move that the next `Step` has yet to
        // take in; showing a pose now would overwrite it.
        if (transform.LocalPosition() == inside.writtenLocalPosition &&
            transform.LocalRotation() == inside.writtenLocalRotation)
            World::Show(*body, body->Position(), body->Rotation());
    }
}

void Physics::ShowDrawnPoses() {
    for (Rigidbody* body : _world->bodies) {
        const Rigidbody::Body& inside = body->Internal();
        const Transform& transform = body->Transform();
        if (transform.LocalPosition() == inside.writtenLocalPosition &&
            transform.LocalRotation() == inside.writtenLocalRotation)
            World::Show(*body, body->DrawnPosition(), body->DrawnRotation());
    }
}

void Physics::World::Show(Rigidbody& body, Vec3 position, Quat rotation) {
    Transform& transform = body.Transform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Read back rather than taken from the arguments: the record is local, and the later
    // comparisons are exact, so it must hold the very values that the transform gives.
    body.Internal().writtenLocalPosition = transform.LocalPosition();
    body.Internal().writtenLocalRotation = transform.LocalRotation();
}

} // namespace Engine
