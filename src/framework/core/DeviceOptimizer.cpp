/*
 * Picks a quality level and sets the screen resolution from the dots per inch that the level aims
 * at. The native size is kept in static state, so changing levels does not compound the scaling.
 */
#include "framework/core/DeviceOptimizer.h"

#include "engine/core/Numeric.h"
#include "engine/services/Device.h"

namespace Vantor {

GraphicsQualityType DeviceOptimizer::DefaultQualityType() {
    const bool isTopTier = Engine::Device::Current().GraphicsTier() == Engine::GraphicsTier::Top;
    return isTopTier ? GraphicsQualityType::High : GraphicsQualityType::Middle;
}

GraphicsQualityType DeviceOptimizer::OptimizeResolution(GraphicsQualityType qualityType) {
    if (qualityType < GraphicsQualityType::Low || qualityType > GraphicsQualityType::High)
        qualityType = DefaultQualityType();
    UpdateResolution(qualityType);
    return qualityType;
}

void DeviceOptimizer::UpdateResolution(GraphicsQualityType qualityType) {
    Engine::Device& device = Engine::Device::Current();
    // Must be read before the first `SetResolution`, because later calls scale from this size
    // again.
    if (_originalHeight == UN_INITIALIZED_VALUE) {
        _originalWidth = device.Resolution().width;
        _originalHeight = device.Resolution().height;
    }

    const float target = qualityType == GraphicsQualityType::Middle ? MIDDLE_DPI_TARGET : LOW_DPI_TARGET;
    const bool isReduced = qualityType != GraphicsQualityType::High && device.Dpi() >= target;
    // At 400 dpi `Middle` gives 320 / 400 = 0.8, so 1000 pixels become 800. A screen below the
    // target keeps a scale of 1.
    _resolutionScale = isReduced ? target / device.Dpi() : 1;

    const auto scaled = [](int pixels) { return Engine::Truncate(static_cast<float>(pixels) * _resolutionScale); };
    device.SetResolution({scaled(_originalWidth), scaled(_originalHeight)});
}

} // namespace Vantor
