#include "engine/physics/World.h"

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// Triggers and static shapes never pair in the broadphase with each other; triggers pair with nothing, as they
/// push nothing and are only found by queries.
void AddOwn(btDiscreteDynamicsWorld& world, btCollisionObject& object, bool isTrigger) {
    object.setActivationState(ISLAND_SLEEPING);
    if (isTrigger) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(&object, 0, 0);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

std::unique_ptr<btCollisionObject> MakeOwn(Collider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.Internal().bullet.get());
    object->setUserPointer(&collider);
    object->setUserIndex(static_cast<int>(Carrier::Collider));
    return object;
}

/// The pose of the collider's centre in the world.
btTransform CenterPose(const Collider& collider) {
    const Transform& transform = collider.Transform();
    const Vec3 center = transform.Position() + transform.Rotation() * (collider.Internal().center * transform.Scale());
    return btTransform(ToBullet(transform.Rotation()), ToBullet(center));
}

} // namespace

void Physics::World::Attach(Collider& collider) {
    Collider::Shape& shape = collider.Internal();
    if (shape.body || shape.own)
        return;
    if (Rigidbody* body = collider.Object().FindInParents<Rigidbody>()) {
        if (!body->IsActive())
            return; // It joins when the body does.
        shape.body = body;
        body->Internal().colliders.push_back(&collider);
        Reshape(*body);
        return;
    }
    shape.Build(collider.Transform().Scale());
    shape.own = MakeOwn(collider);
    shape.own->setWorldTransform(CenterPose(collider));
    shape.local.setIdentity();
    shape.carrier = shape.own.get();
    AddOwn(world, *shape.own, collider.IsTrigger());
}

void Physics::World::Detach(Collider& collider) {
    Collider::Shape& shape = collider.Internal();
    if (Rigidbody* body = std::exchange(shape.body, nullptr)) {
        std::erase(body->Internal().colliders, &collider);
        if (shape.own)
            world.removeCollisionObject(shape.own.get());
        shape.own.reset();
        shape.carrier = nullptr;
        Reshape(*body);
    } else if (shape.own) {
        world.removeCollisionObject(shape.own.get());
        shape.own.reset();
        shape.carrier = nullptr;
    }
}

void Physics::World::Place(Collider& collider) {
    btCollisionObject& own = *collider.Internal().own;
    own.setWorldTransform(CenterPose(collider));
    world.updateSingleAabb(&own);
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
        if (collider->IsActive() && !shape.body && collider->Object().FindInParents<Rigidbody>() == &body) {
            if (shape.own) { // Static until the body came.
                world.removeCollisionObject(shape.own.get());
                shape.own.reset();
                shape.carrier = nullptr;
            }
            shape.body = &body;
            inside.colliders.push_back(collider);
        }
    }
    inside.isInWorld = true;
    bodies.push_back(&body);
    Reshape(body);
}

void Physics::World::Leave(Rigidbody& body) {
    Rigidbody::Body& inside = body.Internal();
    if (!inside.isInWorld)
        return;
    world.removeRigidBody(inside.bullet.get());
    for (Collider* collider : inside.colliders) {
        Collider::Shape& shape = collider->Internal();
        if (shape.own)
            world.removeCollisionObject(shape.own.get());
        shape.own.reset();
        shape.carrier = nullptr;
        shape.body = nullptr;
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
        if (shape.own)
            world.removeCollisionObject(shape.own.get());
        shape.own.reset();
        shape.Build(collider->Transform().Scale());
        shape.offset = toBody * CenterPose(*collider);
        if (collider->IsTrigger()) {
            shape.own = MakeOwn(*collider);
            shape.own->setWorldTransform(objectPose * shape.offset);
            shape.local.setIdentity();
            shape.carrier = shape.own.get();
            AddOwn(world, *shape.own, true);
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
        inside.centre = inside.compound.getChildTransform(0);
        for (Collider* collider : inside.colliders)
            collider->Internal().local.setIdentity();
    }
    bullet.setCollisionShape(shape);
    const btTransform placed = objectPose * inside.centre;
    bullet.setWorldTransform(placed);
    bullet.setInterpolationWorldTransform(placed);

    const Rigidbody::Options& options = body.Settings();
    const bool isSolid = shape != &inside.empty;
    if (!options.isKinematic) {
        btVector3 inertia(0, 0, 0);
        if (isSolid)
            shape->calculateLocalInertia(options.mass, inertia);
        bullet.setMassProps(options.mass, inertia);
        bullet.updateInertiaTensor();
    }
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
    if (!body.Settings().isKinematic) {
        bullet.setInterpolationWorldTransform(pose * inside.centre);
        inside.previousPosition = inside.steppedPosition = position;
        inside.previousRotation = inside.steppedRotation = rotation;
    }
    Show(body, position, rotation);
    if (!inside.isInWorld)
        return;
    world.updateSingleAabb(&bullet);
    for (Collider* collider : inside.colliders) {
        Collider::Shape& shape = collider->Internal();
        if (shape.own) {
            shape.own->setWorldTransform(pose * shape.offset);
            world.updateSingleAabb(shape.own.get());
        }
    }
}

} // namespace Engine
