#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEvent.h"

#include <array>

namespace Engine {
class Camera;
class VirtualCamera;
} // namespace Engine

namespace Vantor {

class SharkView;

/// The side and the height from which the focus camera looks at a shark, kept on the camera's object.
struct FocusOrbit final : Engine::Component {
    explicit FocusOrbit(float firstHeading) : heading(firstHeading) {}

    /// Degrees about the shark's vertical, 0 behind it and 90 at its right.
    float heading;
    /// Metres above the shark.
    float height = 0;
};

/// The touches of the shark close-up, on a rectangle behind its buttons: one finger turns the camera around the shark
/// and raises or lowers it, two fingers (or the wheel) bring it nearer or farther, and a tap on the shark raises
/// `OnClicked`.
///
/// The focus camera's follow offset is the orbit: turned by the heading about the shark's vertical, with the height in
/// y and the distance in -z. It stays with the camera, so that the view keeps its side and its height from one shark
/// and one visit to the next; only the distance starts anew.
class SharkFocusScreenInput final : public Engine::Component,
                                    public Engine::IPressHandler,
                                    public Engine::IDragHandler {
public:
    struct Options {
        /// Degrees of heading for a drag across the whole width of the screen.
        float headingPerScreenWidth = 180;
        /// Height, as a share of the camera's distance, for a drag over the whole height of the screen.
        float heightPerScreenHeight = 1.6f;
        /// The height stays within this share of the distance above and below the shark.
        float mostHeightPerDistance = 1.2f;
        /// Metres of distance per centimetre of pinch, at a distance of one body length.
        float distancePerCentimeter = 0.35f;
        /// Where a shark is first seen from: degrees from behind it, toward its right. A little ahead of its side,
        /// so that it shows its whole length and a little of its face.
        float firstHeading = 100;
    };

    SharkFocusScreenInput();
    explicit SharkFocusScreenInput(Options options) : _options(options) {}

    /// Raised by a tap on the focused shark.
    Engine::Signal<> OnClicked;

    /// Takes over the orbit of `virtualCamera`, which follows and looks at `sharkView`, at the shark's default
    /// distance.
    void Initialize(SharkView& sharkView, Engine::VirtualCamera& virtualCamera);

    /// The orbit as it is wanted, before the camera's easing; z is minus the distance.
    float Heading() const;
    float OffsetY() const;
    float OffsetZ() const { return _offsetZ; }

private:
    /// Centimetres that a press may move and still be a tap.
    static constexpr float TAP_CENTIMETERS = 0.2f;
    static constexpr float RAY_LENGTH = 300;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    bool TakesPinch() const override { return true; }

    void RaycastIfNeeded(const Engine::PointerEvent& event);
    /// Writes the orbit into the camera's follow offset.
    void ApplyOrbit() const;
    float MostHeight() const;

    Options _options;
    std::array<Engine::RaycastHit, 16> _raycastBuffer{};
    /// Pixels moved by the present touch since it went down.
    float _movedDistance = 0;
    Engine::Ref<Engine::Object> _worldCamera;
    Engine::Ref<SharkView> _sharkView;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<FocusOrbit> _orbit;
    /// Two fingers have pinched since the last press of one.
    bool _isPinched = false;
    float _offsetZ = -5;
    float _minCameraOffsetZ = -10;
    float _maxCameraOffsetZ = -10;
};

} // namespace Vantor
