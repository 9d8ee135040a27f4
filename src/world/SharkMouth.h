#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <array>

namespace Engine {
class Collider;
class SphereCollider;
} // namespace Engine

namespace Vantor {

/// Eats the fish of the school that come into a sphere at the shark's mouth, checking once per interval.
class SharkMouth final : public Engine::Component {
public:
    struct Wiring {
        /// The mouth's sphere, on the mouth's own object. It is switched off at once: only its shape is used.
        Engine::SphereCollider& collider;
        /// Seconds between checks; 0 or less never checks.
        float checkInterval = 1;
    };

    explicit SharkMouth(const Wiring& wiring) : _checkInterval(wiring.checkInterval), _collider(wiring.collider) {}

    /// Raised after a check that found fish.
    void SetOnCollided(Engine::Callback<> onCollided) { _onCollided = std::move(onCollided); }

    Engine::SphereCollider& Collider() const { return _collider; }

    /// Takes up to four fish in the sphere from the school now; gives whether there were any.
    bool CheckCollisionWithFish();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _checkInterval;
    Engine::SphereCollider& _collider;
    float _remainWaitTime = 0;
    std::array<Engine::Collider*, 4> _colliderBuffer{};
    Engine::Callback<> _onCollided;
};

} // namespace Vantor
