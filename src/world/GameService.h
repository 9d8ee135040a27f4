#pragma once

#include "framework/core/SingletonComponent.h"

#include <memory>

namespace Vantor {

class AreaSetting;
class BackgroundViewManager;
class CameraController;
class FeedManager;
class SharkManager;
class SharkPathManager;

/// Carries no events yet; it is offered so that the scene's objects have one place to meet.
class EventDispatcher {};

/// The Home scene's service locator: screens and world objects reach the scene's managers and the current area
/// through its static properties. Each of them throws while there is no instance.
class GameService final : public SingletonComponent<GameService> {
public:
    static constexpr int EXECUTION_ORDER = -1000;

    struct Wiring {
        Vantor::CameraController& cameraController;
        Vantor::SharkManager& sharkManager;
        Vantor::SharkPathManager& sharkPathManager;
        Vantor::FeedManager& feedManager;
        Vantor::BackgroundViewManager& backgroundViewManager;
    };

    explicit GameService(const Wiring& wiring);

    static Vantor::CameraController& CameraController();
    static Vantor::SharkManager& SharkManager();
    static Vantor::SharkPathManager& SharkPathManager();
    static Vantor::FeedManager& FeedManager();
    /// The area of the last `Initialize`; null before the first.
    static Vantor::AreaSetting* AreaSetting();
    /// World height of the current area's water surface, in metres.
    static float WaterSurfaceY();
    static Vantor::EventDispatcher& EventDispatcher();

    /// Builds the aquarium of the area with that id from its template, or of area 0 when the id has none.
    void Initialize(int areaId);
    /// Builds the aquarium of an area already in the scene; of a new area 0 when `areaSetting` is null. Places the
    /// camera, fits the background, hands the paths over and adds a view for each shark of the current area.
    void Initialize(Vantor::AreaSetting* areaSetting);

private:
    static GameService& Self();

    Vantor::CameraController& _cameraController;
    Vantor::SharkManager& _sharkManager;
    Vantor::SharkPathManager& _sharkPathManager;
    Vantor::FeedManager& _feedManager;
    Vantor::BackgroundViewManager& _backgroundViewManager;
    Engine::Ref<Vantor::AreaSetting> _areaSetting;
    std::unique_ptr<Vantor::EventDispatcher> _eventDispatcher = std::make_unique<Vantor::EventDispatcher>();
};

} // namespace Vantor
