#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class Object;
} // namespace Engine

namespace Vantor {

class AreaSetting;

/// Fits the Home scene's fixed background to an area: the surface's height, the water, the decorations shown.
class BackgroundViewManager final : public Engine::Component {
public:
    struct Wiring {
        Engine::Object& deco1;
        Engine::Object& deco2;
        Engine::Object& deco3;
        /// Moved to the area's surface height; its x and z stay.
        Engine::Object& waterSurface;
        /// The camera whose underwater effect takes the area's water.
        Engine::Camera& underwaterRenderer;
    };

    explicit BackgroundViewManager(const Wiring& wiring)
        : _deco1(wiring.deco1), _deco2(wiring.deco2), _deco3(wiring.deco3), _waterSurface(wiring.waterSurface),
          _underwaterRenderer(wiring.underwaterRenderer) {}

    void Initialize(const AreaSetting& setting);

private:
    Engine::Object& _deco1;
    Engine::Object& _deco2;
    Engine::Object& _deco3;
    Engine::Object& _waterSurface;
    Engine::Camera& _underwaterRenderer;
};

} // namespace Vantor
