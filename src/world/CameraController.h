#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class CameraImpulse;
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Vantor {

class AreaSetting;

/// The Home scene's camera rig. Of its three virtual cameras the current one has `PRIORITY_HIGH` and drives the
/// world camera; the one current before it drops to `PRIORITY_LOW`.
class CameraController final : public Engine::Component {
public:
    static constexpr int PRIORITY_HIGH = 100;
    static constexpr int PRIORITY_LOW = 10;

    struct Wiring {
        /// The view of the tank, which the tank input orbits around `lookTarget`.
        Engine::VirtualCamera& defaultCamera;
        /// Follows and looks at one shark.
        Engine::VirtualCamera& focusCamera;
        /// Rides a shark's bite-camera anchor.
        Engine::VirtualCamera& bittenCamera;
        Engine::Transform& lookTarget;
        /// Renders the aquarium; it carries the `CameraBrain`.
        Engine::Camera& worldCamera;
        /// Shakes the camera during the bite.
        Engine::CameraImpulse& impulseSource;
        /// The screens draw without a camera of their own; set only by a scene that gives them one.
        Engine::Camera* uiCamera = nullptr;
    };

    explicit CameraController(const Wiring& wiring);

    Engine::Transform& LookTarget() const { return _lookTarget; }
    Engine::Camera& WorldCamera() const { return _worldCamera; }
    Engine::Camera* UiCamera() const { return _uiCamera; }
    Engine::VirtualCamera& DefaultVirtualCamera() const { return _default; }

    /// Puts the default camera where the area says, the look target in the middle of the view, and keeps the camera
    /// under the area's surface.
    void Initialize(const AreaSetting& areaSetting);

    void Activate(Engine::VirtualCamera& nextCamera);
    void ActivateDefaultCamera();
    /// The caller then adjusts the focus camera's framing.
    Engine::VirtualCamera& ActivateFocusCamera(Engine::Transform& lookTarget);
    /// From `biteCameraTransform`, which it follows, toward `lookTarget`.
    Engine::VirtualCamera& ActivateBittenCamera(Engine::Transform& biteCameraTransform, Engine::Transform& lookTarget);
    /// Leaves the bitten camera where it is, following and looking at nothing, so that the shark swims on away from
    /// the view instead of carrying it along through its own head.
    void ReleaseBittenCamera();
    /// One shake, as the impulse source is set up.
    void ApplyCameraImpulse();

private:
    void OnCreate() override;

    Engine::VirtualCamera& _default;
    Engine::VirtualCamera& _focusCamera;
    Engine::VirtualCamera& _bittenCamera;
    Engine::Transform& _lookTarget;
    Engine::Camera& _worldCamera;
    Engine::Camera* _uiCamera;
    Engine::CameraImpulse& _impulseSource;
    Engine::VirtualCamera* _current = nullptr;
};

} // namespace Vantor
