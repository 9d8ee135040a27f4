#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Vec3 Transform::Position() const {
    return Parent() ? Parent()->ToWorld(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 position) {
    _localPosition = Parent() ? Parent()->ToLocal(position) : position;
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    _localRotation = Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation;
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * _localScale : _localScale;
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const Vec3 inParent = _localPosition + _localRotation * (localPoint * _localScale);
    return Parent() ? Parent()->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
    return glm::conjugate(_localRotation) * (inParent - _localPosition) / _localScale;
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Transform() : nullptr;
}

} // namespace Engine
