#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Vantor {

class SharkPath;

/// The root of an area's template: how the tank looks and where its sharks swim.
class AreaSetting final : public Engine::Component {
public:
    /// The scene's fixed background decorations that an area can hide.
    enum class DecorationType : std::int32_t { Deco1 = 0, Deco2 = 1, Deco3 = 2 };

    struct Wiring {
        /// Where the default camera stands and how it faces, in the area's tree.
        Engine::Transform& defaultCameraTransform;
        /// World height of the water's surface, in metres.
        float waterSurfacePositionY = 10;
        std::shared_ptr<const Engine::WaterMaterial> waterMaterial = std::make_shared<const Engine::WaterMaterial>();
        /// In the area's tree; every species that can be bought should find one (see `SharkPathManager`).
        std::vector<SharkPath*> sharkPaths;
        std::vector<DecorationType> hiddenDecorations;
    };

    explicit AreaSetting(Wiring wiring)
        : _defaultCameraTransform(wiring.defaultCameraTransform), _waterSurfacePositionY(wiring.waterSurfacePositionY),
          _waterMaterial(std::move(wiring.waterMaterial)), _sharkPaths(std::move(wiring.sharkPaths)),
          _hiddenDecorations(std::move(wiring.hiddenDecorations)) {}

    Engine::Transform& DefaultCameraTransform() const { return _defaultCameraTransform; }
    float WaterSurfacePositionY() const { return _waterSurfacePositionY; }
    const std::shared_ptr<const Engine::WaterMaterial>& WaterMaterial() const { return _waterMaterial; }
    std::span<SharkPath* const> SharkPaths() const { return _sharkPaths; }
    std::span<const DecorationType> HiddenDecorations() const { return _hiddenDecorations; }

private:
    Engine::Transform& _defaultCameraTransform;
    float _waterSurfacePositionY;
    std::shared_ptr<const Engine::WaterMaterial> _waterMaterial;
    std::vector<SharkPath*> _sharkPaths;
    std::vector<DecorationType> _hiddenDecorations;
};

} // namespace Vantor
