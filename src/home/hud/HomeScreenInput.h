#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEvent.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Vantor {

class CameraController;
class SharkView;

/// Touches on the tank: a drag looks around by moving the look target on a sphere around the default view's camera, and
/// a tap on a shark reports it. It takes the pointer events of the UI element that it sits on.
class HomeScreenInput final : public Engine::Component, public Engine::IDragHandler, public Engine::IPressHandler {
public:
    /// Radians: the look target's elevation stays within these, seen from the camera.
    static constexpr float MIN_ELEVATION = -0.7853982f;
    static constexpr float MAX_ELEVATION = 0.31415927f;
    /// A touch that has moved further than this, in centimetres, is no tap.
    static constexpr float TAP_CENTIMETERS = 0.2f;
    static constexpr float TAP_RAY_LENGTH = 300;

    struct Wiring {
        CameraController& cameraController;
        /// Radians per pixel of drag: x turns the polar angle, y the elevation.
        Engine::Vec2 cameraRotationSpeed{0.015f, 0.015f};
        /// Makes `cameraRotationSpeed` radians per screen width instead, whatever the screen's size.
        bool perScreenWidth = false;
    };

    explicit HomeScreenInput(const Wiring& wiring);

    /// Raised by a tap on a shark.
    Engine::Signal<SharkView&> OnSharkClicked;

    /// Takes the look target's angles as they are now.
    void Initialize(Engine::Camera& worldCamera);
    void SetEnabled(bool enable) { _enableInput = enable; }
    bool IsInputEnabled() const { return _enableInput; }

    /// Radians: x the polar angle, y the elevation.
    Engine::Vec2 LookAngles() const { return {_lookTargetControlData.x, _lookTargetControlData.y}; }

    /// Eases the look-around angles to these over `duration` seconds of game time.
    void StartRotateAnimation(float targetPolarRadian, float targetElevationRadian, float duration,
                              Engine::Callback<> onCompleted);
    void StartAdditiveRotateAnimation(float addPolarRadian, float addElevationRadian, float duration,
                                      Engine::Callback<> onCompleted);
    /// Changes the default view's field of view, in degrees, at an even pace.
    void StartFovAnimation(float targetFov, float duration, Engine::Callback<> onCompleted);
    Engine::Routine RotateRoutine(float targetPolarRadian, float targetElevationRadian, float duration,
                                  Engine::Callback<> onCompleted);
    Engine::Routine FovRoutine(float targetFov, float duration, Engine::Callback<> onCompleted);

    void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// The wheel then does what two fingers do on a phone.
    bool TakesPinch() const override { return true; }

    /// Within [0, 2pi], taking off or adding one turn.
    static float WrapPolar(float polar);

private:
    void OnCreate() override;

    Engine::Vec2 RotationPerPixel() const;
    /// Where the default view stands, which turns toward the look target: the angles are seen from there. The world
    /// camera is not there before its first frame, nor on its way back from another view.
    Engine::Vec3 LookOrigin() const;
    /// Keeps the angles within their limits and moves the look target there.
    void PlaceLookTarget();
    void TestTap(const Engine::PointerEvent& event);

    CameraController& _cameraController;
    Engine::Vec2 _cameraRotationSpeed;
    bool _perScreenWidth;
    std::array<Engine::RaycastHit, 16> _raycastBuffer{};
    float _movedDistance = 0;
    Engine::Camera* _worldCamera = nullptr;
    Engine::Vec3 _lookTargetControlData{0};
    bool _enableInput = true;
};

} // namespace Vantor
