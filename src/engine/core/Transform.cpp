/*
 * Works out world poses on demand. A setter marks the subtree stale, and the next reading runs
 * `Refresh`, which reads the parent's pose first and so climbs to the nearest ancestor that is
 * fresh. The world setters convert to the parent's space and store local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Engine {

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only if the quaternion has unit length, so rotations must be
    // kept normalised.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Pose& world = World();
    return glm::inverse(world.toWorld) * (worldPoint - world.position);
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Transform() : nullptr;
}

void Transform::Refresh() const {
    // The scale, then the turn: each column of the turn times its axis's scale.
    glm::mat3 local = glm::mat3_cast(_localRotation);
    for (int column = 0; column < 3; ++column)
        local[column] *= _localScale[column];
    if (const Transform* parent = Parent()) {
        const Pose& above = parent->World();
        _world.position = above.position + above.toWorld * _localPosition;
        _world.rotation = above.rotation * _localRotation;
        _world.scale = above.scale * _localScale;
        // Kept as a matrix because uneven scale above a turn shears, which `rotation` and `scale`
        // cannot express.
        _world.toWorld = above.toWorld * local;
    } else {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
        _world.toWorld = local;
    }
    _isStale = false;
}

void Transform::MarkTreeStale() {
    // Set before going down. `MarkStale` stops at a child that is already stale, since everything
    // below that one is stale too.
    _isStale = true;
    for (const auto& child : _object.Children())
        child->Transform().MarkStale();
}

} // namespace Engine
