#pragma once

#include "engine/core/Input.h"
#include "engine/ui/PointerEvent.h"

/// Finger movements in physical units. A screen that does not know its density counts as 160 dpi in the conversions
/// to centimetres.
namespace Vantor::InputUtility {

inline constexpr float CENTIMETER_PER_INCH = 2.54f;

float CalcDeltaCentimeter(const Engine::PointerEvent& event);
float CalcCentimeterToPixels(float centimeters);
/// `resolutionScale` is `DeviceOptimizer::ResolutionScale()`.
float CalcPixelToCentimeter(float pixels, float resolutionScale);
Engine::Vec2 CalcPixelToCentimeter(Engine::Vec2 pixels, float resolutionScale);

struct Pinch {
    Engine::Vec2 center;
    /// Pixels since the frame before; positive when the fingers move apart.
    float distanceChange;
};

Pinch PinchInOut(const Engine::Touch& first, const Engine::Touch& second);

} // namespace Vantor::InputUtility
