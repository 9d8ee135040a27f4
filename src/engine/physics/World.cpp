/*
 * Keeps Bullet's collision objects in line with the enabled colliders and bodies. A collider
 * without a body gets a static object of its own; one with an active body goes on that body's
 * list, from which `Reshape` makes the body's shape anew, leaving triggers an object each. Changes
 * to a body's list end in `Reshape`, except in `Leave`, which empties it. A shape's `carrier` and
 * `local` together give its world pose, so whatever rebuilds a shape has to set both.
 */
#include "engine/physics/World.h"

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {
namespace {

std::unique_ptr<btCollisionObject> MakeOwn(Collider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.Internal().bullet.get());
    object->setUserPointer(&collider);
    object->setUserIndex(static_cast<int>(Carrier::Collider));
    return object;
}

/// The pose of the collider's centre in the world.
btTransform CenterPose(const Collider& collider, Vec3 scale) {
    const Transform& transform = collider.Transform();
    return collider.Internal().CenterPose(transform.Position(), transform.Rotation(), scale);
}

btTransform CenterPose(const Collider& collider) {
    return CenterPose(collider, collider.Transform().Scale());
}

} // namespace

void Physics::World::AddOwn(Collider& collider, const btTransform& pose) {
    Collider::Shape& shape = collider.Internal();
    shape.own = MakeOwn(collider);
    shape.own->setWorldTransform(pose);
    shape.own->setActivationState(ISLAND_SLEEPING);
    shape.local.setIdentity();
    shape.carrier = shape.own.get();
    shape.isListed = collider.IsTrigger();
    if (shape.isListed) {
        shape.own->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        triggers.push_back(&collider);
    } else {
        // Static shapes never pair with each other in the broadphase.
        shape.own->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(shape.own.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void Physics::World::RemoveOwn(Collider& collider) {
    Collider::Shape& shape = collider.Internal();
    // A solid collider on a body has no object of its own, so this leaves its `carrier` alone;
    // `Detach` and `Leave` clear that themselves.
    if (!shape.own)
        return;
    if (shape.isListed)
        std::erase(triggers, &collider);
    else
        world.removeCollisionObject(shape.own.get());
    // Bullet's world keeps a plain pointer to the object, so it has to be taken out above before
    // it is freed here.
    shape.own.reset();
    shape.isListed = false;
    shape.carrier = nullptr;
}

void Physics::World::PlaceOwn(Collider::Shape& shape, const btTransform& pose) {
    shape.own->setWorldTransform(pose);
    if (!shape.isListed)
        world.updateSingleAabb(shape.own.get());
}

void Physics::World::Attach(Collider& collider) {
    Collider::Shape& shape = collider.Internal();
    if (shape.body || shape.own)
        return;
    if (Rigidbody* body = collider.Object().FindInParents<Rigidbody>()) {
        if (!body->IsActive())
            return; // It joins when the body does.
        shape.body = body;
        // The body may be active but not entered yet. `Reshape` then does nothing, and `Enter`
        // skips colliders whose `body` is set, so this one is not listed twice.
        body->Internal().colliders.push_back(&collider);
        Reshape(*body);
        return;
    }
    shape.Build(collider.Transform().Scale());
    AddOwn(collider, CenterPose(collider));
}

void Physics::World::Detach(Collider& collider) {
    Collider::Shape& shape = collider.Internal();
    RemoveOwn(collider);
    // The body's shape may still point at this collider's, so the collider comes off the list
    // before `Reshape` builds from it.
    if (Rigidbody* body = std::exchange(shape.body, nullptr)) {
        std::erase(body->Internal().colliders, &collider);
        shape.carrier = nullptr;
        Reshape(*body);
    }
}

void Physics::World::Place(Collider& collider, Vec3 scale) {
    PlaceOwn(collider.Internal(), CenterPose(collider, scale));
}

void Physics::World::Enter(Rigidbody& body) {
    Rigidbody::Body& inside = body.Internal();
    const btTransform pose(ToBullet(body.Transform().Rotation()), ToBullet(body.Transform().Position()));
    inside.centre.setIdentity();
    inside.bullet->setWorldTransform(pose);
    inside.bullet->setInterpolationWorldTransform(pose);
    inside.previousPosition = inside.steppedPosition = body.Transform().Position();
    inside.previousRotation = inside.steppedRotation = body.Transform().Rotation();
    Show(body, inside.steppedPosition, inside.steppedRotation);

    for (Collider* collider : body.Object().FindAll<Collider>()) {
        Collider::Shape& shape = collider->Internal();
        // `FindAll` can also meet colliders that belong to another body further down; their
        // nearest body is not this one, so they are passed over.
        if (collider->IsActive() && !shape.body && collider->Object().FindInParents<Rigidbody>() == &body) {
            RemoveOwn(*collider); // Static until the body came.
            shape.body = &body;
            inside.colliders.push_back(collider);
        }
    }
    // Has to come before `Reshape`, which returns at once for a body outside the world and is what
    // adds this one to Bullet.
    inside.isInWorld = true;
    bodies.push_back(&body);
    Reshape(body);
}

void Physics::World::Leave(Rigidbody& body) {
    Rigidbody::Body& inside = body.Internal();
    if (!inside.isInWorld)
        return;
    world.removeRigidBody(inside.bullet.get());
    // The colliders go out with their body rather than turn static. Their null `body` lets `Enter`
    // gather those still active when the body returns.
    for (Collider* collider : inside.colliders) {
        RemoveOwn(*collider);
        collider->Internal().carrier = nullptr;
        collider->Internal().body = nullptr;
    }
    inside.colliders.clear();
    inside.isInWorld = false;
    std::erase(bodies, &body);
}

void Physics::World::Reshape(Rigidbody& body) {
    Rigidbody::Body& inside = body.Internal();
    if (!inside.isInWorld)
        return;
    btRigidBody& bullet = *inside.bullet;
    // Read before `centre` changes below, since the Bullet body's pose gives the object's only
    // together with the centre it was placed by.
    const btTransform objectPose = inside.ObjectPose();
    world.removeRigidBody(&bullet);
    while (inside.compound.getNumChildShapes() > 0)
        inside.compound.removeChildShapeByIndex(inside.compound.getNumChildShapes() - 1);

    const Transform& transform = body.Transform();
    inside.scale = transform.Scale();
    // Offsets are taken from the object's transform, which stands where the body is unless code has just moved it;
    // either way the two agree at the next step.
    const btTransform bodyPose(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
    const btTransform toBody = bodyPose.inverse();
    for (Collider* collider : inside.colliders) {
        Collider::Shape& shape = collider->Internal();
        RemoveOwn(*collider);
        shape.Build(collider->Transform().Scale());
        shape.offset = toBody * CenterPose(*collider);
        if (collider->IsTrigger()) {
            AddOwn(*collider, objectPose * shape.offset);
        } else {
            inside.compound.addChildShape(shape.offset, shape.bullet.get());
            shape.local = shape.offset;
            shape.carrier = &bullet;
        }
    }

    btCollisionShape* shape = &inside.compound;
    inside.centre.setIdentity();
    if (inside.compound.getNumChildShapes() == 0) {
        shape = &inside.empty;
    } else if (inside.compound.getNumChildShapes() == 1) {
        shape = inside.compound.getChildShape(0);
        // The Bullet body now stands at the shape's centre, not the object's origin. With the
        // object unrotated at (10, 0, 0) and the shape 2 above it, `centre` is (0, 2, 0) and the
        // body goes to (10, 2, 0); `ObjectPose` undoes this and gives (10, 0, 0) again.
        inside.centre = inside.compound.getChildTransform(0);
        for (Collider* collider : inside.colliders)
            collider->Internal().local.setIdentity();
    }
    bullet.setCollisionShape(shape);
    const btTransform placed = objectPose * inside.centre;
    bullet.setWorldTransform(placed);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so a
    // shifted centre would otherwise count as motion.
    bullet.setInterpolationWorldTransform(placed);

    const Rigidbody::Options& options = body.Settings();
    const bool isSolid = shape != &inside.empty;
    if (!options.isKinematic) {
        btVector3 inertia(0, 0, 0);
        // `btEmptyShape` cannot work out an inertia. Bullet takes the 0 left here as one that no
        // torque can turn.
        if (isSolid)
            shape->calculateLocalInertia(options.mass, inertia);
        bullet.setMassProps(options.mass, inertia);
        bullet.updateInertiaTensor();
    }
    // Without solid colliders the body still moves and falls, but group and mask 0 keep it from
    // pairing with anything.
    if (isSolid)
        world.addRigidBody(&bullet);
    else
        world.addRigidBody(&bullet, 0, 0);
    if (!options.useGravity)
        bullet.setGravity({0, 0, 0});
}

void Physics::World::Move(Rigidbody& body, Vec3 position, Quat rotation) {
    Rigidbody::Body& inside = body.Internal();
    btRigidBody& bullet = *inside.bullet;
    const btTransform pose(ToBullet(rotation), ToBullet(position));
    bullet.setWorldTransform(pose * inside.centre);
    // A kinematic body keeps its old interpolation transform, from which the next step gets its
    // velocity: 0.1 m moved before a step of 0.02 s makes 5 m/s. For a dynamic body all poses jump
    // together, so that nothing is drawn between the old place and the new.
    if (!body.Settings().isKinematic) {
        bullet.setInterpolationWorldTransform(pose * inside.centre);
        inside.previousPosition = inside.steppedPosition = position;
        inside.previousRotation = inside.steppedRotation = rotation;
    }
    Show(body, position, rotation);
    if (!inside.isInWorld)
        return;
    world.updateSingleAabb(&bullet);
    // Triggers on the body have objects of their own, which Bullet does not move along with it.
    for (Collider* collider : inside.colliders) {
        Collider::Shape& shape = collider->Internal();
        if (shape.own)
            PlaceOwn(shape, pose * shape.offset);
    }
}

} // namespace Engine
