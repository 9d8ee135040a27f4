/*
 * Converts between pixels and centimetres through the device's dpi, and reads a two-finger pinch
 * from the touches' positions and deltas.
 */
#include "framework/ui/input/InputUtility.h"

#include "engine/services/Device.h"

namespace Vantor::InputUtility {
namespace {

float KnownDpi() {
    const float dpi = Engine::Device::Current().Dpi();
    return dpi > 0 ? dpi : 160;
}

} // namespace

float CalcDeltaCentimeter(const Engine::PointerEvent& event) {
    // At 254 dpi, a delta 100 pixels long gives 1 cm.
    return glm::length(event.delta) * CENTIMETER_PER_INCH / KnownDpi();
}

float CalcCentimeterToPixels(float centimeters) {
    // Uses the raw density, so a dpi of 0 gives 0 pixels.
    return Engine::Device::Current().Dpi() * centimeters / CENTIMETER_PER_INCH;
}

float CalcPixelToCentimeter(float pixels, float resolutionScale) {
    return CENTIMETER_PER_INCH / KnownDpi() * pixels / resolutionScale;
}

Engine::Vec2 CalcPixelToCentimeter(Engine::Vec2 pixels, float resolutionScale) {
    return {CalcPixelToCentimeter(pixels.x, resolutionScale), CalcPixelToCentimeter(pixels.y, resolutionScale)};
}

Pinch PinchInOut(const Engine::Touch& first, const Engine::Touch& second) {
    // Position minus delta is where a finger was a frame ago: fingers now 100 apart that each
    // moved 10 outwards were 80 apart, a change of 20.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    return {.center = (first.position + second.position) * 0.5f,
            .distanceChange = glm::distance(first.position, second.position) - before};
}

} // namespace Vantor::InputUtility
