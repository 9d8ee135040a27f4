/*
 * Hands out the scene's managers and current area through static accessors, and builds an aquarium
 * from an area's template. The accessors share one instance lookup that throws when there is none,
 * so a manager comes back as a reference that needs no null check. Both ways of building end in
 * the overload that takes an area, which stores it and then initializes the managers in a fixed
 * order.
 */
#include "world/GameService.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "world/AreaSetting.h"
#include "world/BackgroundViewManager.h"
#include "world/CameraController.h"
#include "world/SharkManager.h"
#include "world/SharkPathManager.h"

#include <stdexcept>

namespace Vantor {
namespace {

constexpr int FALLBACK_AREA = 0;

std::string AreaTemplatePath(int areaId) {
    return Engine::Format("{0}{1}", ResourcePath::AREA_SETTING_ROOT, areaId);
}

AreaSetting& InstantiateArea(const Engine::Template& area) {
    return area.Instantiate().Get<AreaSetting>();
}

} // namespace

GameService::GameService(const Wiring& wiring)
    : _cameraController(wiring.cameraController), _sharkManager(wiring.sharkManager),
      _sharkPathManager(wiring.sharkPathManager), _feedManager(wiring.feedManager),
      _backgroundViewManager(wiring.backgroundViewManager) {}

GameService& GameService::Self() {
    if (GameService* self = Instance())
        return *self;
    throw std::logic_error("The Home scene's services were asked for outside the Home scene");
}

Vantor::CameraController& GameService::CameraController() {
    return Self()._cameraController;
}

Vantor::SharkManager& GameService::SharkManager() {
    return Self()._sharkManager;
}

Vantor::SharkPathManager& GameService::SharkPathManager() {
    return Self()._sharkPathManager;
}

Vantor::FeedManager& GameService::FeedManager() {
    return Self()._feedManager;
}

Vantor::AreaSetting* GameService::AreaSetting() {
    return Self()._areaSetting.Get();
}

float GameService::WaterSurfaceY() {
    // Qualified because inside the class the plain name means the accessor, not the type.
    if (const Vantor::AreaSetting* area = AreaSetting())
        return area->WaterSurfacePositionY();
    throw std::logic_error("The water's surface was asked for before an area was built");
}

Vantor::EventDispatcher& GameService::EventDispatcher() {
    return *Self()._eventDispatcher;
}

void GameService::Initialize(int areaId) {
    // With id 7 this tries template 7, then 0. If both are missing, null goes on to the overload,
    // whose own load of area 0 throws.
    auto area = Engine::Resources::Load<Engine::Template>(AreaTemplatePath(areaId));
    if (!area)
        area = Engine::Resources::Load<Engine::Template>(AreaTemplatePath(FALLBACK_AREA));
    Initialize(area ? &InstantiateArea(*area) : nullptr);
}

void GameService::Initialize(Vantor::AreaSetting* areaSetting) {
    Vantor::AreaSetting& area =
        areaSetting ? *areaSetting : InstantiateArea(Engine::Template::Load(AreaTemplatePath(FALLBACK_AREA)));
    // Stored before the managers run, so that the area and water surface accessors already answer
    // for the new area.
    _areaSetting = area;
    _cameraController.Initialize(area);
    _backgroundViewManager.Initialize(area);
    _sharkPathManager.Initialize(area);
    // Comes after the paths, because adding a shark asks the path manager for an empty path and
    // makes no view without one.
    _sharkManager.Initialize();
}

} // namespace Vantor
