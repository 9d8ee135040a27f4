#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Engine {

class Camera;
class VirtualCamera;

/// Sits beside the world `Camera` and moves it, after everything else of the frame, to the live virtual camera: the
/// active one of the highest priority (the last activated among equals). When that changes it blends over
/// `blendSeconds`, or the new one's own blend time, easing in and out; toward one that aims at a target, the camera
/// swings around that target. The shake of `CameraImpulse` is added on top.
/// The camera is then kept `clearance` metres above the ground and below the water's surface, turned so that what the
/// live one aims at stays where it was on the screen.
class CameraBrain final : public Component {
public:
    static constexpr int EXECUTION_ORDER = 1000;

    struct Options {
        float blendSeconds = 1;
        float clearance = 0.3f;
        /// The layers that the camera stays out of.
        std::uint32_t groundMask = 0;
        /// The camera stays this far below it; no limit when it is not set.
        float ceilingY = 1e9f;
    };

    explicit CameraBrain(Options options);

    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const;
    void SetCeilingY(float y) { _options.ceilingY = y; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Options _options;
    Camera* _camera = nullptr;
    Ref<VirtualCamera> _live;
    Vec3 _blendFromPosition{0};
    Quat _blendFromRotation{1, 0, 0, 0};
    float _blendFromFieldOfView = 50;
    /// Seconds since the blend began, and how long it takes.
    float _blendSeconds = 0;
    float _blendLength = 1;
    bool _isBlending = false;
    /// What it showed last, before the shake and the limits.
    Vec3 _shownPosition{0};
    Quat _shownRotation{1, 0, 0, 0};
    float _shownFieldOfView = 50;
};

/// Emits shakes that the `CameraBrain` adds to the camera: a decaying tremor of `amplitude` metres and
/// `angle` degrees at `frequency` hertz, over `seconds` of scaled time. A shake runs on when its source is gone.
class CameraImpulse final : public Component {
public:
    struct Options {
        float amplitude = 0.05f;
        float angle = 2;
        float frequency = 12;
        float seconds = 0.6f;
    };

    explicit CameraImpulse(Options options);

    void GenerateImpulse();

    /// The sum of every running shake, now: metres in the camera's own axes, and degrees of pitch, yaw and roll.
    static Vec3 Offset();
    static Vec3 EulerOffset();

private:
    Options _options;
};

} // namespace Engine
