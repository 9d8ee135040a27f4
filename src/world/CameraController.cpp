/*
 * Chooses the view by raising one virtual camera's priority and lowering that of the camera before
 * it, which `_current` remembers. The default camera becomes current on creation; `Initialize`
 * only places it for an area and does not activate it. The focus and bitten cameras get their
 * targets before they are activated.
 */
#include "world/CameraController.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "world/AreaSetting.h"

namespace Vantor {
namespace {

/// Metres ahead of the default camera, about the middle of a tank.
constexpr float LOOK_DISTANCE = 18;

} // namespace

CameraController::CameraController(const Wiring& wiring)
    : _default(wiring.defaultCamera), _focusCamera(wiring.focusCamera), _bittenCamera(wiring.bittenCamera),
      _lookTarget(wiring.lookTarget), _worldCamera(wiring.worldCamera), _uiCamera(wiring.uiCamera),
      _impulseSource(wiring.impulseSource) {}

void CameraController::OnCreate() {
    ActivateDefaultCamera();
}

void CameraController::Initialize(const AreaSetting& areaSetting) {
    const Engine::Transform& place = areaSetting.DefaultCameraTransform();
    Engine::Transform& camera = _default.Transform();
    camera.SetPosition(place.Position());
    camera.SetRotation(place.Rotation());
    // The target first: the camera snaps to face it, and would otherwise start facing where it was and swing round.
    _lookTarget.SetPosition(place.Position() + place.Forward() * LOOK_DISTANCE);
    _default.Snap();
    // Without a brain on the world camera's object, no ceiling is set and the rest still applies.
    if (auto* brain = _worldCamera.Object().Find<Engine::CameraBrain>())
        brain->SetCeilingY(areaSetting.WaterSurfacePositionY());
}

void CameraController::Activate(Engine::VirtualCamera& nextCamera) {
    // Lowered before the next is raised: when the current camera is activated again, it ends at
    // `PRIORITY_HIGH`, where the reverse order would leave it low. On the first call there is none
    // to lower.
    if (_current)
        _current->SetPriority(PRIORITY_LOW);
    _current = &nextCamera;
    _current->SetPriority(PRIORITY_HIGH);
}

void CameraController::ActivateDefaultCamera() {
    Activate(_default);
}

Engine::VirtualCamera& CameraController::ActivateFocusCamera(Engine::Transform& lookTarget) {
    _focusCamera.SetLookAt(&lookTarget);
    _focusCamera.SetFollow(&lookTarget);
    Activate(_focusCamera);
    return _focusCamera;
}

Engine::VirtualCamera& CameraController::ActivateBittenCamera(Engine::Transform& biteCameraTransform,
                                                              Engine::Transform& lookTarget) {
    // Starts the camera at the anchor, since after a release it still stands where the last bite
    // left it.
    _bittenCamera.Transform().SetPosition(biteCameraTransform.Position());
    _bittenCamera.SetFollow(&biteCameraTransform);
    _bittenCamera.SetLookAt(&lookTarget);
    Activate(_bittenCamera);
    return _bittenCamera;
}

void CameraController::ReleaseBittenCamera() {
    // Priorities stay as they are, so this remains the current camera until another is activated.
    _bittenCamera.SetFollow(nullptr);
    _bittenCamera.SetLookAt(nullptr);
}

void CameraController::ApplyCameraImpulse() {
    _impulseSource.GenerateImpulse();
}

} // namespace Vantor
