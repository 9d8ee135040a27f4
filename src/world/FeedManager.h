#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FishSchool;

namespace Engine {
class Object;
class ParticleSystem;
} // namespace Engine

namespace Vantor {

/// Shows the area's feed: a plankton cloud that follows the remaining plankton, and a school of fish that follows the
/// fish supply. Each level runs from 0 to 1.
class FeedManager final : public Engine::Component {
public:
    struct Wiring {
        Engine::ParticleSystem& plankton;
        FishSchool& fishes;
        /// Particles at level 0 and at level 1.
        int minPlankton = 1;
        int maxPlankton = 100;
        /// Fish at level 0 and at level 1.
        int minFish = 1;
        int maxFish = 50;
    };

    explicit FeedManager(const Wiring& wiring)
        : _plankton(wiring.plankton), _minPlankton(wiring.minPlankton), _maxPlankton(wiring.maxPlankton),
          _fishes(wiring.fishes), _minFish(wiring.minFish), _maxFish(wiring.maxFish) {}

    /// `min + rate * (max - min)` in single precision, truncated toward zero, the rate clamped to 0..1.
    static int LevelCount(float rate, int min, int max);

    void SetPlankton(float rate);
    /// Changes the school only when the level's number differs from the number it wants, which eaten fish lower.
    void SetFish(float rate);
    /// Sends the school toward a point of its roaming box.
    void SetFishTargetPoint(Engine::Vec3 pos);
    /// A fish that a shark has eaten leaves the school for good; anything else is ignored.
    void RemoveFish(Engine::Object& fish);
    /// There is nothing to prepare: the levels are set by those who know them.
    void Initialize() {}

    FishSchool& Fishes() const { return _fishes; }

private:
    Engine::ParticleSystem& _plankton;
    int _minPlankton;
    int _maxPlankton;
    FishSchool& _fishes;
    int _minFish;
    int _maxFish;
};

} // namespace Vantor
