#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace Engine {

/// A shape on an object's layer, for queries and, with a `Rigidbody` on the same object, for collisions. Without
/// one the collider is static: it stays where its object was when it was enabled, unless `SyncTransform` is called.
/// Its position and size follow the object's world transform, scale included.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger takes part in queries but pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }

    /// Moves a static or kinematic collider to where its object is now.
    void SyncTransform();

    struct Shape;

protected:
    Collider();

    /// The shape at scale 1 in the object's own space.
    virtual std::unique_ptr<Shape> MakeShape() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Shape> _shape;
    bool _isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    BoxCollider(Vec3 center, Vec3 size) : _center(center), _size(size) {}

    /// In the object's own space, before its scale.
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }

private:
    std::unique_ptr<Shape> MakeShape() const override;

    Vec3 _center;
    Vec3 _size;
};

class SphereCollider final : public Collider {
public:
    SphereCollider(Vec3 center, float radius) : _center(center), _radius(radius) {}

    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }

private:
    std::unique_ptr<Shape> MakeShape() const override;

    Vec3 _center;
    float _radius;
};

} // namespace Engine
