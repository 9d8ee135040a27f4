/*
 * Three components read the device's density, resolution and safe area and pass them to the engine
 * component on their own object. Two do so once, while the safe area is applied again on each
 * update.
 */
#include "framework/ui/input/ScreenFitters.h"

#include "engine/core/Numeric.h"
#include "engine/services/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/input/InputUtility.h"

namespace Vantor {

using Engine::Device;
using Engine::Truncate;

void DragThreshold::OnStart() {
    const int pixels = Truncate(InputUtility::CalcCentimeterToPixels(_thresholdCentimeter));
    // At 160 dpi, 0.25 cm is 15.7 pixels, cut to 15. An unknown density gives 0, which is raised
    // to 1.
    Object().Get<Engine::EventSystem>().SetDragThreshold(std::max(1, pixels));
}

void CanvasScaleFitter::OnCreate() {
    auto& scaler = Object().Get<Engine::CanvasScaler>();
    const Engine::Vec2 safe = Device::Current().SafeArea().Size();
    const Engine::Vec2 reference = scaler.ReferenceResolution();
    // Compares aspect ratios without dividing: a safe area of 2000x1000 is wider than a reference
    // of 1920x1080, so height is matched.
    scaler.SetMatchWidthOrHeight(safe.x * reference.y > safe.y * reference.x ? 1 : 0);
}

void SafeArea::ApplySafeAreaIfNeeded() {
    const Engine::Rect safeArea = Device::Current().SafeArea();
    const Engine::Size screen = Device::Current().Resolution();
    // The NaN test comes first, so no NaN is truncated.
    if (IsSafeAreaValid(safeArea) && screen != Engine::Size{Truncate(safeArea.Size().x), Truncate(safeArea.Size().y)})
        ApplySafeArea(screen, safeArea);
}

bool SafeArea::IsSafeAreaValid(const Engine::Rect& safeArea) {
    return !glm::any(glm::isnan(Engine::Vec4(safeArea.min, safeArea.max)));
}

void SafeArea::ApplySafeArea(Engine::Size screen, const Engine::Rect& safeArea) {
    Engine::Placement& placement = Object().Get<Engine::RectTransform>().Placement();
    // Anchors are fractions of the screen: a bottom edge at 100 of 2000 pixels gives 0.05.
    placement.anchorMin = safeArea.min / screen.AsVec2();
    placement.anchorMax = safeArea.max / screen.AsVec2();
}

} // namespace Vantor
