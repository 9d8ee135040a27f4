/*
 * Turns touches on the close-up into an orbit of the focus camera and into taps on the shark.
 * Initialize takes the shark and the camera and sets the limits of the distance. One finger then
 * changes heading and height, two change the distance, and ApplyOrbit writes the result into the
 * camera's follow offset. The length of the finger's path is added up on the way, and on release
 * RaycastIfNeeded uses it to tell a tap from a drag. Distance is kept as a negative Z offset
 * throughout, so a value closer to zero is a camera closer to the shark.
 */
#include "home/focus/SharkFocusScreenInput.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/services/Device.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/Layer.h"
#include "framework/ui/input/InputUtility.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkView.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

using Engine::Vec2;
using Engine::Vec3;

float ScreenCentimeters(int pixels) {
    return InputUtility::CalcPixelToCentimeter(static_cast<float>(pixels), DeviceOptimizer::ResolutionScale());
}

} // namespace

SharkFocusScreenInput::SharkFocusScreenInput() : SharkFocusScreenInput(Options{}) {}

void SharkFocusScreenInput::Initialize(SharkView& sharkView, Engine::VirtualCamera& virtualCamera) {
    _worldCamera = GameService::CameraController().WorldCamera().Object();
    _sharkView = sharkView;
    _virtualCamera = virtualCamera;
    // Heading and height live on the camera's object, not in this class, so the next shark is seen
    // from the angle already chosen. Only a camera that has no orbit yet starts at firstHeading.
    FocusOrbit* orbit = virtualCamera.Object().Find<FocusOrbit>();
    _orbit = orbit ? *orbit : virtualCamera.Object().Add<FocusOrbit>(_options.firstHeading);
    // The heading turns with the shark, so that it stays seen from the side that the player chose. The shark is held
    // in the middle, whatever another user of the camera, such as the tutorial, left.
    virtualCamera.Following().inTargetSpace = true;
    virtualCamera.Aiming().screenPoint = Vec2(0.5f);

    // Negating swaps the limits: distances from 2 to 10 become offsets from -10 to -2. A default
    // distance of 12 would then start at -10.
    _minCameraOffsetZ = -sharkView.CameraDistanceMax();
    _maxCameraOffsetZ = -sharkView.CameraDistanceMin();
    const float wanted = -sharkView.DefaultCameraDistance();
    _offsetZ = wanted < _minCameraOffsetZ ? _minCameraOffsetZ : std::min(wanted, _maxCameraOffsetZ);
    // The offset has to be in place before the Snap below, or the camera would start from the
    // former one.
    ApplyOrbit();
    // Coming from another view, the camera starts at its place by the shark, and the rig's blend alone carries the
    // view there; from one shark to the next it glides.
    const auto* brain = GameService::CameraController().WorldCamera().Object().Find<Engine::CameraBrain>();
    if (brain && brain->Live() != &virtualCamera)
        virtualCamera.Snap();
}

float SharkFocusScreenInput::Heading() const {
    return _orbit ? _orbit->heading : 0;
}

float SharkFocusScreenInput::OffsetY() const {
    return _orbit ? _orbit->height : 0;
}

// A lone touch starts a new gesture and ends the memory of a pinch. A second finger finds two
// touches and leaves the flag alone.
void SharkFocusScreenInput::OnPointerDown(const Engine::PointerEvent&) {
    if (Engine::Input::Touches().size() == 1)
        _isPinched = false;
}

void SharkFocusScreenInput::OnPointerUp(const Engine::PointerEvent& event) {
    // Neither finger of a pinch is a tap when it lifts. The flag stays set until a lone finger
    // comes down, so the last one to lift is covered too.
    if (_isPinched)
        return;
    RaycastIfNeeded(event);
    _movedDistance = 0;
}

void SharkFocusScreenInput::OnInitializePotentialDrag(Engine::PointerEvent&) {
    _movedDistance = 0;
}

void SharkFocusScreenInput::OnBeginDrag(const Engine::PointerEvent&) {
    _movedDistance = 0;
}

void SharkFocusScreenInput::OnEndDrag(const Engine::PointerEvent& event) {
    _movedDistance += glm::length(event.delta);
}

void SharkFocusScreenInput::OnDrag(const Engine::PointerEvent& event) {
    const auto touches = Engine::Input::Touches();
    // Three or more fingers do nothing. One touch, or none in the list, counts as a turning drag
    // further down.
    if (touches.size() > 2 || !_orbit || !_sharkView)
        return;
    // This is the length of the path, not the distance from the start: a finger that goes 1 cm out
    // and back has moved 2 cm, and so is not mistaken for a tap.
    _movedDistance += glm::length(event.delta);
    const float scale = DeviceOptimizer::ResolutionScale();

    if (touches.size() == 2) {
        _isPinched = true;
        // Each finger of a pinch reports its own drag: the pinch counts once, with the first.
        if (event.pointerId != touches[0].id)
            return;
        const float centimeters =
            InputUtility::CalcPixelToCentimeter(InputUtility::PinchInOut(touches[0], touches[1]).distanceChange, scale);
        // The step grows with the shark, so that large and small ones zoom alike. With
        // distancePerCentimeter at 0.5 and a length of 4, a change of 2 cm moves the camera by 4.
        const float step = _options.distancePerCentimeter * _sharkView->ApproximateLength();
        _offsetZ = std::clamp(_offsetZ + centimeters * step, _minCameraOffsetZ, _maxCameraOffsetZ);
    } else {
        const Engine::Size screen = Engine::Device::Current().Resolution();
        const Vec2 centimeters = InputUtility::CalcPixelToCentimeter(event.delta, scale);
        // Dragging across the whole width turns by headingPerScreenWidth on any screen. If that is
        // 180 and the screen is 10 cm wide, 5 cm turn by 90 degrees. The floor of 0.1 keeps a
        // width of zero from dividing by zero.
        const float headingSpeed = _options.headingPerScreenWidth / std::max(ScreenCentimeters(screen.width), 0.1f);
        // The speed also grows with the distance, so the same drag changes the viewing angle about
        // equally from near and far.
        const float heightSpeed =
            _options.heightPerScreenHeight * -_offsetZ / std::max(ScreenCentimeters(screen.height), 0.1f);
        // The remainder keeps its sign: 350 plus 20 becomes 10, and -350 minus 20 becomes -10.
        // Both are valid headings, and the value cannot grow without end.
        _orbit->heading = std::fmod(_orbit->heading + centimeters.x * headingSpeed, 360.0f);
        _orbit->height = std::clamp(_orbit->height - centimeters.y * heightSpeed, -MostHeight(), MostHeight());
    }
    ApplyOrbit();
}

void SharkFocusScreenInput::RaycastIfNeeded(const Engine::PointerEvent& event) {
    if (InputUtility::CalcPixelToCentimeter(_movedDistance, DeviceOptimizer::ResolutionScale()) > TAP_CENTIMETERS)
        return;
    const auto* camera = _worldCamera ? _worldCamera->Find<Engine::Camera>() : nullptr;
    if (!camera || !_sharkView)
        return;
    const Engine::Ray ray = camera->ScreenPointToRay(event.position);
    const int count = Engine::Physics::RaycastNonAlloc(ray.origin, ray.direction, _raycastBuffer, RAY_LENGTH,
                                                       static_cast<std::uint32_t>(LayerMask::Unit()));
    for (int i = 0; i < count; ++i) {
        const Engine::Object& hit = _raycastBuffer[static_cast<std::size_t>(i)].collider->Object();
        // Other sharks share the layer, so each hit is traced up to its SharkView. One that swims
        // in front is skipped and does not block the tap.
        if (hit.Layer() != Layer::Unit() || hit.FindInParents<SharkView>() != _sharkView.Get())
            continue;
        OnClicked.Raise();
        // Stops at the first match, so a shark hit on several colliders is reported once.
        return;
    }
}

void SharkFocusScreenInput::ApplyOrbit() const {
    if (!_virtualCamera || !_orbit)
        return;
    // The limit shrinks as the camera comes nearer, but the stored height is left alone. With
    // mostHeightPerDistance at 0.5, a height of 4 set at distance 10 is used as 2 at distance 4,
    // and is 4 again after zooming back out.
    const float height = std::clamp(_orbit->height, -MostHeight(), MostHeight());
    // Turns the point about the vertical axis. With height 1 and distance 5, heading 0 gives (0,
    // 1, -5) and heading 90 gives (-5, 1, 0).
    _virtualCamera->Following().offset =
        glm::angleAxis(glm::radians(_orbit->heading), Vec3(0, 1, 0)) * Vec3(0, height, _offsetZ);
}

// The offset is negative, so the minus sign makes the limit positive, as both clamps need.
float SharkFocusScreenInput::MostHeight() const {
    return _options.mostHeightPerDistance * -_offsetZ;
}

} // namespace Vantor
