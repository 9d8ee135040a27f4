#pragma once

// The Bullet side of the physics classes, for their own .cpp files only.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// What the world's arrays hold before they must grow: bodies, and pairs of things in contact.
inline constexpr int RESERVED_BODIES = 256;
inline constexpr int RESERVED_CONTACTS = 1024;

/// What a Bullet collision object's user index says its user pointer is.
enum class Carrier { Collider = 1, Body = 2 };

/// Checks each pair of objects against the layers' collision matrix every step, so that a changed layer or matrix
/// takes effect at once.
class LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration& configuration, const std::array<std::uint32_t, 32>& collides)
        : btCollisionDispatcher(&configuration), _collides(collides) {
        m_manifoldsPtr.reserve(RESERVED_CONTACTS);
    }

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

private:
    const std::array<std::uint32_t, 32>& _collides;
};

/// The solver with its pools made large enough up front for any tank of the game, so that a step allocates nothing
/// when sharks meet more things at once than they did before.
class ReservedSolver final : public btSequentialImpulseConstraintSolver {
public:
    ReservedSolver();
};

/// Looks for contacts without bringing every moving object's bounds up to date first: the world does that after each
/// step, and each move between steps, so that queries see the poses.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override;
};

struct Collider::Shape {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    /// In the object's own space, before its scale.
    Vec3 center{0};
    /// Half the size of a box; the radius (in x) of a sphere.
    Vec3 extents{0};

    /// From here on, as the world sees it: at the object's world scale.
    Vec3 scaledExtents{0};
    Vec3 builtScale{1};
    std::unique_ptr<btConvexInternalShape> bullet;
    /// Where it lies relative to its body, when it has one.
    btTransform offset = btTransform::getIdentity();
    /// Where it lies on its carrier.
    btTransform local = btTransform::getIdentity();
    /// What holds it in the world: its own object, or its body's; null while it is out of the world.
    btCollisionObject* carrier = nullptr;
    /// A static collider's own object, or that of a trigger on a body.
    std::unique_ptr<btCollisionObject> own;
    /// Whether `own` is one of the world's triggers rather than in the broadphase.
    bool isListed = false;
    Rigidbody* body = nullptr;

    /// Makes the Bullet shape at this world scale.
    void Build(Vec3 scale);
    /// Where its centre lies for an object at that world pose and scale.
    btTransform CenterPose(Vec3 position, Quat rotation, Vec3 scale) const {
        return btTransform(ToBullet(rotation), ToBullet(position + rotation * (center * scale)));
    }
    btTransform WorldTransform() const { return carrier->getWorldTransform() * local; }
};

struct Rigidbody::Body {
    btCompoundShape compound{false};
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> bullet;
    /// Every collider that moves with the body, triggers included.
    std::vector<Collider*> colliders;
    bool isInWorld = false;
    /// The object's world scale when the shapes were made.
    Vec3 scale{1};
    /// Where the Bullet body lies on the object. A lone shape goes in bare, with the body at its centre, since
    /// compound shapes allocate whenever a pair of them forms or parts.
    btTransform centre = btTransform::getIdentity();

    /// The real pose of the object.
    btTransform ObjectPose() const { return bullet->getWorldTransform() * centre.inverse(); }

    /// The real pose after the step before the last one, and after the last one.
    Vec3 previousPosition{0};
    Quat previousRotation{1, 0, 0, 0};
    Vec3 steppedPosition{0};
    Quat steppedRotation{1, 0, 0, 0};
    /// What the world last wrote into the object's transform, to notice that code has moved it since.
    Vec3 writtenLocalPosition{0};
    Quat writtenLocalRotation{1, 0, 0, 0};
};

struct Physics::World {
    World();
    ~World();

    /// Puts an enabled collider in the world: on its body when it has one, else as a static shape.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    /// Moves a static collider to its object's pose; `scale`, its object's world scale, is the one it was built at.
    void Place(Collider& collider, Vec3 scale);
    /// Puts a body in the world with the colliders that are waiting for it.
    void Enter(Rigidbody& body);
    void Leave(Rigidbody& body);
    /// Makes a body's shape anew from its colliders, at their scale now.
    void Reshape(Rigidbody& body);
    /// A teleport for a dynamic body; for a kinematic one a move, whose velocity the next step works out.
    void Move(Rigidbody& body, Vec3 position, Quat rotation);
    /// Sets the object's transform and notes what it set.
    static void Show(Rigidbody& body, Vec3 position, Quat rotation);

    /// Gives a collider an object of its own at that pose: in the broadphase, or among the triggers.
    void AddOwn(Collider& collider, const btTransform& pose);
    void RemoveOwn(Collider& collider);
    void PlaceOwn(Collider::Shape& shape, const btTransform& pose);

    /// Has Bullet allocate through the program's `new`, before anything of it is made.
    struct Allocation {
        Allocation();
    } allocation;
    /// Bit j of entry i: layers i and j collide.
    std::array<std::uint32_t, 32> collides;
    btDefaultCollisionConfiguration configuration;
    LayerDispatcher dispatcher{configuration, collides};
    btDbvtBroadphase broadphase;
    ReservedSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Rigidbody*> bodies;
    /// Triggers pair with nothing, as they push nothing, and are found only by queries, which look through them one
    /// by one. Out of the broadphase, a trigger that moves costs no update of its trees.
    std::vector<Collider*> triggers;
    /// Kept between box queries of the broadphase, which would otherwise allocate one each time.
    btNodeStack queryStack;
};

} // namespace Engine
