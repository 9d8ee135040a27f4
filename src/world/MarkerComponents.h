#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vantor {

/// Marks a place that sharks may be sent to while the game is being tuned. It does nothing in a running game.
class DebugSharkTarget final : public Engine::Component {};

/// The middle and girth of a shark's spine, for tools that fit it. It does nothing in a running game.
class SpineAdjuster final : public Engine::Component {
public:
    struct Wiring {
        /// Metres of noise across and up.
        float noiseXZ = 0;
        float noiseY = 0;
        /// Metres.
        float radius = 1;
        /// The spine's middle; the adjuster's own object when null.
        Engine::Transform* center = nullptr;
    };

    explicit SpineAdjuster(const Wiring& wiring = {})
        : _noiseXZ(wiring.noiseXZ), _noiseY(wiring.noiseY), _radius(wiring.radius), _center(wiring.center) {}

    float Radius() const { return _radius; }
    /// In world space.
    Engine::Vec3 Center() const { return (_center ? *_center : Transform()).Position(); }
    void Adjust() {}

private:
    float _noiseXZ;
    float _noiseY;
    float _radius;
    Engine::Transform* _center;
};

} // namespace Vantor
