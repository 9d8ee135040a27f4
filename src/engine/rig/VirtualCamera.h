#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <optional>
#include <span>

namespace Engine {

/// A place that the world camera can take. The `CameraBrain` puts the camera where the active virtual camera of the
/// highest priority is, blending when that changes.
class VirtualCamera final : public Component {
public:
    struct Options {
        int priority = 10;
        /// Vertical, in degrees.
        float fieldOfView = 50;
        /// Seconds of the brain's blend as this one becomes live; the brain's own time when it has none.
        std::optional<float> blendInSeconds;
    };

    /// How it follows: the camera stands at the target's position plus `offset`, which is turned by the target's
    /// yaw when `inTargetSpace` is set, and eased with `damping` seconds (the time to cover most of the way: 0 is
    /// at once). To orbit a target, set the offset from `OrbitOffset` each frame.
    struct Follow {
        /// Whose transform it follows.
        Ref<Engine::Object> target;
        Vec3 offset{0, 0, -5};
        bool inTargetSpace = true;
        float damping = 0.5f;
    };

    /// How it aims: it turns toward the target so that it sits at `screenPoint` (0 to 1 of the screen, 0.5 the
    /// centre), eased with `damping` seconds.
    struct Aim {
        /// Whose transform it aims at.
        Ref<Engine::Object> target;
        Vec2 screenPoint{0.5f};
        float damping = 0.3f;
    };

    explicit VirtualCamera(Options options);

    int Priority() const { return _options.priority; }
    void SetPriority(int priority) { _options.priority = priority; }
    float FieldOfView() const { return _options.fieldOfView; }
    void SetFieldOfView(float degrees) { _options.fieldOfView = degrees; }
    std::optional<float> BlendInSeconds() const { return _options.blendInSeconds; }
    void SetBlendInSeconds(std::optional<float> seconds) { _options.blendInSeconds = seconds; }

    /// Without a target the camera stays at its object's transform.
    Follow& Following() { return _follow; }
    Aim& Aiming() { return _aim; }
    void SetFollow(Engine::Transform* target);
    void SetLookAt(Engine::Transform* target);

    /// Where it stands and how it faces, after the last update.
    Vec3 Position() const { return _position; }
    Quat Rotation() const { return _rotation; }
    /// Jumps to where it is going, with no easing.
    void Snap();

    /// The offset, in world space, that puts the camera `distance` metres from its target, facing it with that yaw
    /// (0 faces +z, 90 faces +x) and looking down on it by that pitch.
    static Vec3 OrbitOffset(float yawDegrees, float pitchDegrees, float distance);

    /// In the order in which they became active.
    static std::span<VirtualCamera* const> Active();

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    Options _options;
    Follow _follow;
    Aim _aim;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    bool _isPlaced = false;
};

} // namespace Engine
