#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <memory>

namespace Engine {

struct RaycastHit;

/// A shape on an object's layer, for queries and for collisions. With a `Rigidbody` on its object or above it, it is
/// part of that body and moves with it; a body that is not active holds its colliders out of the world. Without a
/// body the collider is static: it stays where its object was when it was enabled, unless `SyncTransform` is called.
/// Its position and size follow the object's world transform, scale included (a sphere takes the largest axis).
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger takes part in queries but pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// Where a ray from outside the collider first meets it within `maxDistance`, as queries see it; `direction` is
    /// of unit length. A ray that starts inside meets nothing, and so does a collider out of the world.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);
    /// Whether the sphere overlaps the collider, as queries see it.
    bool OverlapsSphere(Vec3 center, float radius) const;

    /// Moves a static collider to where its object is now, at its scale now. On a body, it takes the collider's
    /// place on the body anew.
    void SyncTransform();
    /// The same for a static collider whose object's world pose the caller has at hand, which spares working it out
    /// through the parents. The object's world scale must be the one it had at the last sync or enabling.
    void SyncTransform(Vec3 worldPosition, Quat worldRotation);

    struct Shape;
    Shape& Internal() const { return *_shape; }

protected:
    Collider();

    /// The shape at scale 1 in the object's own space.
    virtual std::unique_ptr<Shape> MakeShape() const = 0;

private:
    void OnCreate() override;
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
