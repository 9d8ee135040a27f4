#pragma once

#include "engine/core/Math.h"

#include <glm/ext/quaternion_float.hpp>

namespace Engine {

class Object;

using Quat = glm::quat;

/// An object's place: the local values are relative to its parent, everything else is in world space.
class Transform {
public:
    explicit Transform(Engine::Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Engine::Object& Object() const { return _object; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation) { _localRotation = rotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales down to this one; only approximate under a rotated parent with uneven scale.
    Vec3 Scale() const;

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Vec3 ToWorld(Vec3 localPoint) const;
    /// No scale above this transform, nor its own, may be 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    const Transform* Parent() const;

    Engine::Object& _object;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
};

} // namespace Engine
