/*
 * Wraps one Bullet body per component and passes whatever touches the world on to
 * `Physics::World`. The constructor only configures the Bullet body; enabling enters it into the
 * world and disabling takes it out. While it is in the world, poses are read from Bullet and
 * written through `Move`. Outside it, both use the object's transform, from which `Enter` then
 * starts the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/World.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

Physics::World& TheWorld() {
    return Physics::Current().Internal();
}

} // namespace

Rigidbody::Rigidbody(Options options) : _options(options), _body(std::make_unique<Body>()) {
    // The negated comparison refuses NaN too, which `mass <= 0` would let through.
    if (!options.isKinematic && !(options.mass > 0))
        throw std::invalid_argument("A body that forces move needs a mass above 0");
    const float mass = options.isKinematic ? 0 : options.mass;
    _body->bullet =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &_body->empty));
    btRigidBody& bullet = *_body->bullet;
    bullet.setUserPointer(this);
    bullet.setUserIndex(static_cast<int>(Carrier::Body));
    // A body at rest would otherwise fall asleep, and setting a velocity does not wake it.
    bullet.setActivationState(DISABLE_DEACTIVATION);
    bullet.setDamping(std::clamp(options.drag, 0.0f, 1.0f), std::clamp(options.angularDrag, 0.0f, 1.0f));
    if (options.isKinematic)
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (options.freezeRotation)
        bullet.setAngularFactor(0);
    // Keeps `addRigidBody` from giving the body the world's gravity again whenever `Reshape` adds
    // it anew.
    if (!options.useGravity)
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Position() const {
    return _body->isInWorld ? FromBullet(_body->ObjectPose().getOrigin()) : Transform().Position();
}

void Rigidbody::SetPosition(Vec3 position) {
    if (_body->isInWorld)
        TheWorld().Move(*this, position, Rotation());
    else
        Transform().SetPosition(position);
}

Quat Rigidbody::Rotation() const {
    return _body->isInWorld ? FromBullet(_body->ObjectPose().getRotation()) : Transform().Rotation();
}

void Rigidbody::SetRotation(Quat rotation) {
    if (_body->isInWorld)
        TheWorld().Move(*this, Position(), glm::normalize(rotation));
    else
        Transform().SetRotation(rotation);
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_body->bullet->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    _body->bullet->setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    // The angular factor of 0 stops torques and impulses only; a velocity set directly would still
    // turn a frozen body.
    if (!_options.freezeRotation)
        _body->bullet->setAngularVelocity(ToBullet(radiansPerSecond));
}

void Rigidbody::AddVelocityChange(Vec3 change) {
    SetVelocity(Velocity() + change);
}

Vec3 Rigidbody::DrawnPosition() const {
    if (!_body->isInWorld)
        return Transform().Position();
    // Drawing trails the last step: with steps at x = 2 and x = 4 and a fraction of 0.25, this
    // gives 2.5.
    return glm::mix(_body->previousPosition, _body->steppedPosition, Time::FixedStepFraction());
}

Quat Rigidbody::DrawnRotation() const {
    if (!_body->isInWorld)
        return Transform().Rotation();
    return glm::slerp(_body->previousRotation, _body->steppedRotation, Time::FixedStepFraction());
}

void Rigidbody::OnEnable() {
    TheWorld().Enter(*this);
}

void Rigidbody::OnDisable() {
    TheWorld().Leave(*this);
}

} // namespace Engine
