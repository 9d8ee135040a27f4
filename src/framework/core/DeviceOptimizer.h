#pragma once

#include <cstdint>

namespace Vantor {

/// Saved as its number.
enum class GraphicsQualityType : std::int32_t { NotDetermined = 0, Low = 1, Middle = 2, High = 3 };

/// Lowers the resolution of a dense screen to suit a quality level.
class DeviceOptimizer {
public:
    static constexpr float MIDDLE_DPI_TARGET = 320;
    static constexpr float LOW_DPI_TARGET = 200;
    static constexpr int UN_INITIALIZED_VALUE = -12345;

    /// `High` on a top-tier device, else `Middle`.
    static GraphicsQualityType DefaultQualityType();

    /// Returns the level used, which is the default one when `qualityType` is not a level.
    static GraphicsQualityType OptimizeResolution(GraphicsQualityType qualityType);

    /// The present resolution over the native one.
    static float ResolutionScale() { return _resolutionScale; }

private:
    static void UpdateResolution(GraphicsQualityType qualityType);

    static inline int _originalHeight = UN_INITIALIZED_VALUE;
    static inline int _originalWidth = UN_INITIALIZED_VALUE;
    static inline float _resolutionScale = 1;
};

} // namespace Vantor
