/*
 * Turns drags into two angles, polar and elevation, and places the camera controller's look target
 * at those angles around the default view. Drags and the rotate animation both write the angles
 * and then go through PlaceLookTarget, which keeps them in range. Initialize must read the angles
 * from the scene first, or the first drag would make the view jump. Releasing a touch that has
 * hardly moved casts a ray and reports a shark that it hits.
 */
#include "home/hud/HomeScreenInput.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/services/Device.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/Layer.h"
#include "framework/core/MathUtility.h"
#include "framework/ui/input/InputUtility.h"
#include "world/CameraController.h"
#include "world/SharkView.h"

#include <algorithm>
#include <numbers>

namespace Vantor {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
/// A pinch is two fingers; more than that is a hand resting on the screen.
constexpr std::size_t MOST_DRAGGING_TOUCHES = 2;

// Half the depth between the clip planes: with planes at 1 and 101 the look target stands 50 from
// the origin.
float LookRadius(const Engine::Camera& camera) {
    return (camera.FarPlane() - camera.NearPlane()) * 0.5f;
}

} // namespace

HomeScreenInput::HomeScreenInput(const Wiring& wiring)
    : _cameraController(wiring.cameraController), _cameraRotationSpeed(wiring.cameraRotationSpeed),
      _perScreenWidth(wiring.perScreenWidth) {}

void HomeScreenInput::OnCreate() {
    Initialize(_cameraController.WorldCamera());
}

void HomeScreenInput::Initialize(Engine::Camera& worldCamera) {
    _worldCamera = &worldCamera;
    // The inverse of PlaceLookTarget: the target's offset from the same origin gives back the
    // angles that would put it there.
    const Engine::Vec3 toTarget = _cameraController.LookTarget().Position() - LookOrigin();
    const SphericalCoordinates angles = MathUtility::ToSpherical(toTarget);
    _lookTargetControlData.x = angles.polar;
    _lookTargetControlData.y = angles.elevation;
}

// Takes off or adds a single turn, so an angle must be less than one turn outside the range: 7
// becomes about 0.72 and -0.5 about 5.78.
float HomeScreenInput::WrapPolar(float polar) {
    if (polar > TURN)
        return polar - TURN;
    if (polar < 0)
        return polar + TURN;
    return polar;
}

Engine::Vec2 HomeScreenInput::RotationPerPixel() const {
    if (!_perScreenWidth)
        return _cameraRotationSpeed;
    // Both axes are divided by the width, so that a pixel up turns as far as a pixel sideways when
    // the two speeds are equal. A speed of 3 on a width of 1500 gives 0.002 radians per pixel. The
    // lower bound of 1 keeps a width of zero from dividing.
    const int width = Engine::Device::Current().Resolution().width;
    return _cameraRotationSpeed / static_cast<float>(std::max(width, 1));
}

Engine::Vec3 HomeScreenInput::LookOrigin() const {
    return _cameraController.DefaultVirtualCamera().Position();
}

void HomeScreenInput::PlaceLookTarget() {
    // The limited angles are stored back, so that a drag beyond the highest elevation does not
    // pile up and the view answers at once when the finger turns round.
    _lookTargetControlData.x = WrapPolar(_lookTargetControlData.x);
    _lookTargetControlData.y = std::clamp(_lookTargetControlData.y, MIN_ELEVATION, MAX_ELEVATION);
    _cameraController.LookTarget().SetPosition(
        LookOrigin() + MathUtility::ToCartesian(LookRadius(_cameraController.WorldCamera()), _lookTargetControlData.x,
                                                _lookTargetControlData.y));
}

void HomeScreenInput::OnInitializePotentialDrag(Engine::PointerEvent&) {
    _movedDistance = 0;
}

void HomeScreenInput::OnBeginDrag(const Engine::PointerEvent&) {
    _movedDistance = 0;
}

void HomeScreenInput::OnEndDrag(const Engine::PointerEvent& event) {
    _movedDistance += glm::length(event.delta);
}

void HomeScreenInput::OnDrag(const Engine::PointerEvent& event) {
    if (!_enableInput || Engine::Input::Touches().size() > MOST_DRAGGING_TOUCHES)
        return;
    _movedDistance += glm::length(event.delta);
    const Engine::Vec2 speed = RotationPerPixel();
    _lookTargetControlData.x -= event.delta.x * speed.x;
    _lookTargetControlData.y += event.delta.y * speed.y;
    PlaceLookTarget();
}

// The tap is tested before the distance is cleared, since the distance is what tells a tap from a
// drag.
void HomeScreenInput::OnPointerUp(const Engine::PointerEvent& event) {
    if (_enableInput)
        TestTap(event);
    _movedDistance = 0;
}

void HomeScreenInput::TestTap(const Engine::PointerEvent& event) {
    // Compared in centimetres, so that the same finger movement counts alike on screens of
    // different pixel density.
    if (InputUtility::CalcPixelToCentimeter(_movedDistance, DeviceOptimizer::ResolutionScale()) > TAP_CENTIMETERS ||
        !_worldCamera)
        return;
    const Engine::Ray ray = _worldCamera->ScreenPointToRay(event.position);
    const int count = Engine::Physics::RaycastNonAlloc(ray.origin, ray.direction, _raycastBuffer, TAP_RAY_LENGTH,
                                                       static_cast<std::uint32_t>(LayerMask::Unit()));
    // The first hit in buffer order that has a SharkView wins, and the return keeps one tap from
    // reporting two sharks. The buffer holds 16 hits at most.
    for (int index = 0; index < count; ++index) {
        const Engine::Object& hit = _raycastBuffer[static_cast<std::size_t>(index)].collider->Object();
        if (hit.Layer() != Layer::Unit())
            continue;
        if (SharkView* shark = hit.Find<SharkView>()) {
            OnSharkClicked.Raise(*shark);
            return;
        }
    }
}

void HomeScreenInput::StartRotateAnimation(float targetPolarRadian, float targetElevationRadian, float duration,
                                           Engine::Callback<> onCompleted) {
    StartRoutine(RotateRoutine(targetPolarRadian, targetElevationRadian, duration, std::move(onCompleted)));
}

// The sum is taken from the angles at the time of the call and may lie beyond a full turn;
// RotateRoutine wraps it while moving.
void HomeScreenInput::StartAdditiveRotateAnimation(float addPolarRadian, float addElevationRadian, float duration,
                                                   Engine::Callback<> onCompleted) {
    StartRotateAnimation(_lookTargetControlData.x + addPolarRadian, _lookTargetControlData.y + addElevationRadian,
                         duration, std::move(onCompleted));
}

void HomeScreenInput::StartFovAnimation(float targetFov, float duration, Engine::Callback<> onCompleted) {
    StartRoutine(FovRoutine(targetFov, duration, std::move(onCompleted)));
}

Engine::Routine HomeScreenInput::RotateRoutine(float targetPolarRadian, float targetElevationRadian, float duration,
                                               Engine::Callback<> onCompleted) {
    // Start and target stay unwrapped in these locals, so the path runs straight across the seam:
    // from 6.2 to 6.4 it goes on by 0.2 rather than back almost a whole turn. Each step is
    // computed from them, so a drag made meanwhile is overwritten.
    const Engine::Vec2 start(_lookTargetControlData.x, _lookTargetControlData.y);
    const Engine::Vec2 target(targetPolarRadian, targetElevationRadian);
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta()) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Speeds up to the middle and slows down after it: t of 0.25 gives 0.125, 0.5 gives 0.5
        // and 0.75 gives 0.875.
        const float eased = std::clamp(t < 0.5f ? 2 * t * t : 4 * t - 2 * t * t - 1, 0.0f, 1.0f);
        const Engine::Vec2 angles = start + (target - start) * eased;
        _lookTargetControlData.x = angles.x;
        _lookTargetControlData.y = angles.y;
        PlaceLookTarget();
        co_await Engine::NextFrame();
    }
    // The loop ends before t reaches 1, so the exact target is set here. A duration of zero comes
    // straight here without dividing by it.
    _lookTargetControlData.x = target.x;
    _lookTargetControlData.y = target.y;
    PlaceLookTarget();
    onCompleted();
}

Engine::Routine HomeScreenInput::FovRoutine(float targetFov, float duration, Engine::Callback<> onCompleted) {
    Engine::VirtualCamera& camera = _cameraController.DefaultVirtualCamera();
    const float initial = camera.FieldOfView();
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta()) {
        // Linear from the value read at the start: from 60 to 40, halfway through gives 50.
        camera.SetFieldOfView(initial + std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetFov - initial));
        co_await Engine::NextFrame();
    }
    camera.SetFieldOfView(targetFov);
    onCompleted();
}

} // namespace Vantor
