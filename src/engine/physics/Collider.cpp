/*
 * Gives colliders their Bullet shapes and passes changes on to the physics world. A shape is made
 * at scale 1 when its collider is created, enters the world on enabling and leaves it on
 * disabling. While neither `body` nor `own` is set on the shape, the world does not hold it, and
 * the methods that push a change leave the world alone.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/World.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bullet's default, kept well inside small boxes.
constexpr float BOX_MARGIN = 0.04f;

} // namespace

// Sizes use the absolute scale: a sphere of radius 0.5 at (1, -3, 2) gets radius 1.5. A box's
// margin is at most a quarter of its smallest half extent, so 0.1 gives 0.025, not 0.04.
void Collider::Shape::Build(Vec3 scale) {
    builtScale = scale;
    const Vec3 size = glm::abs(scale);
    if (kind == Kind::Sphere) {
        scaledExtents = Vec3(extents.x * std::max({size.x, size.y, size.z}));
        bullet = std::make_unique<btSphereShape>(scaledExtents.x);
    } else {
        scaledExtents = extents * size;
        auto box = std::make_unique<btBoxShape>(ToBullet(scaledExtents));
        box->setMargin(std::min(BOX_MARGIN, 0.25f * std::min({scaledExtents.x, scaledExtents.y, scaledExtents.z})));
        bullet = std::move(box);
    }
}

Collider::Collider() = default;

Collider::~Collider() {
    if (_shape && (_shape->body || _shape->own))
        Physics::Current().Internal().Detach(*this);
}

void Collider::SetTrigger(bool trigger) {
    // The exchange stores the flag before the tests, so a collider outside the world still
    // remembers it.
    if (std::exchange(_isTrigger, trigger) == trigger || !_shape || !(_shape->body || _shape->own))
        return;
    Physics::World& world = Physics::Current().Internal();
    world.Detach(*this);
    world.Attach(*this);
}

void Collider::SyncTransform() {
    if (!_shape || !(_shape->body || _shape->own))
        return;
    Physics::World& world = Physics::Current().Internal();
    if (_shape->body) {
        world.Reshape(*_shape->body);
        return;
    }
    const Vec3 scale = Transform().Scale();
    if (scale != _shape->builtScale) {
        world.Detach(*this);
        world.Attach(*this);
    } else {
        world.Place(*this, scale);
    }
}

void Collider::SyncTransform(Vec3 worldPosition, Quat worldRotation) {
    if (!_shape || !_shape->own || _shape->body) {
        SyncTransform();
        return;
    }
    // The offset of the centre uses the built scale, so a changed scale goes unnoticed here.
    Physics::Current().Internal().PlaceOwn(*_shape,
                                           _shape->CenterPose(worldPosition, worldRotation, _shape->builtScale));
}

void Collider::OnCreate() {
    _shape = MakeShape();
}

void Collider::OnEnable() {
    Physics::Current().Internal().Attach(*this);
}

void Collider::OnDisable() {
    Physics::Current().Internal().Detach(*this);
}

std::unique_ptr<Collider::Shape> BoxCollider::MakeShape() const {
    auto shape = std::make_unique<Shape>();
    shape->kind = Shape::Kind::Box;
    shape->center = _center;
    shape->extents = _size * 0.5f;
    return shape;
}

std::unique_ptr<Collider::Shape> SphereCollider::MakeShape() const {
    auto shape = std::make_unique<Shape>();
    shape->kind = Shape::Kind::Sphere;
    shape->center = _center;
    shape->extents = Vec3(_radius, 0, 0);
    return shape;
}

} // namespace Engine
