/*
 * Applies an area's settings to scene objects that it refers to but does not own. Each call sets
 * all of them again, so nothing of the previous area remains.
 */
#include "world/BackgroundViewManager.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "world/AreaSetting.h"

#include <algorithm>

namespace Vantor {

void BackgroundViewManager::Initialize(const AreaSetting& setting) {
    Engine::Transform& surface = _waterSurface.Transform();
    const Engine::Vec3 at = surface.Position();
    surface.SetPosition({at.x, setting.WaterSurfacePositionY(), at.z});

    _underwaterRenderer.SetWater(setting.WaterMaterial());
    // The same height as the surface object got above, so that the effect and the visible surface
    // agree.
    _underwaterRenderer.SetWaterSurfaceY(setting.WaterSurfacePositionY());

    // Shown unless listed: an empty list shows all three.
    const auto shows = [&setting](AreaSetting::DecorationType type) {
        return std::ranges::find(setting.HiddenDecorations(), type) == setting.HiddenDecorations().end();
    };
    _deco1.SetActive(shows(AreaSetting::DecorationType::Deco1));
    _deco2.SetActive(shows(AreaSetting::DecorationType::Deco2));
    _deco3.SetActive(shows(AreaSetting::DecorationType::Deco3));
}

} // namespace Vantor
