#pragma once

#include "engine/core/Component.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace Vantor {

/// Keeps a panel clear of the banner: lifts its bottom edge by the banner's height while the banner shows.
class BannerArea final : public Engine::Component {
public:
    struct Wiring {
        Engine::RectTransform& rect;
        /// Of the panel's canvas.
        const Engine::CanvasScaler& canvasScaler;
    };

    explicit BannerArea(const Wiring& wiring) : _rect(wiring.rect), _canvasScaler(wiring.canvasScaler) {}

    /// The lift is the banner's height rounded up to whole canvas units, or 0.
    void UpdateRect(bool showBanner);

private:
    void OnEnable() override;
    Engine::Routine RegisterAdChangedEvent();

    Engine::RectTransform& _rect;
    const Engine::CanvasScaler& _canvasScaler;
    Engine::Handle _subscription;
};

} // namespace Vantor
