#pragma once

#include "engine/core/Math.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {

class Object;

using Quat = glm::quat;

/// An object's place: the local values are relative to its parent, everything else is in world space.
///
/// The world values are kept from one reading to the next, and a change of the local values, or of the parent, makes
/// them stale for this transform and all below it, which then work them out anew at their next reading.
class Transform {
public:
    explicit Transform(Engine::Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Engine::Object& Object() const { return _object; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        MarkStale();
    }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation) {
        _localRotation = rotation;
        MarkStale();
    }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) {
        _localScale = scale;
        MarkStale();
    }

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    /// The product of the scales down to this one; only approximate under a rotated parent with uneven scale.
    Vec3 Scale() const { return World().scale; }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Vec3 ToWorld(Vec3 localPoint) const {
        const Pose& world = World();
        return world.position + world.toWorld * localPoint;
    }
    /// No scale above this transform, nor its own, may be 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Makes the world values of this transform and all below it stale; for the object, when its parent changes.
    void MarkStale() {
        if (!_isStale)
            MarkTreeStale();
    }

private:
    /// In world space.
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        /// Turns and scales a point of the local space as the transforms down to this one do.
        glm::mat3 toWorld{1};
    };

    const Transform* Parent() const;
    const Pose& World() const {
        if (_isStale)
            Refresh();
        return _world;
    }
    void Refresh() const;
    void MarkTreeStale();

    Engine::Object& _object;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Pose _world;
    /// Whenever this is, so is every transform below: a transform is made fresh only after its parent.
    mutable bool _isStale = true;
};

} // namespace Engine
