/*
 * Turns supply levels into a particle limit and a wanted number of fish. The school itself holds
 * that number, so it is compared there and not remembered here.
 */
#include "world/FeedManager.h"

#include "engine/core/Numeric.h"
#include "engine/particles/ParticleSystem.h"
#include "world/FishSchool.h"

namespace Vantor {

int FeedManager::LevelCount(float rate, int min, int max) {
    // Clamped this way round, a rate that is not a number counts as 0.
    const float clamped = rate > 0 ? (rate < 1 ? rate : 1.0f) : 0.0f;
    // With a rate of 0.5 between 1 and 50 this is 25.5, which gives 25.
    const float count = static_cast<float>(min) + clamped * static_cast<float>(max - min);
    return Engine::Truncate(count);
}

void FeedManager::SetPlankton(float rate) {
    _plankton.SetMaxParticles(LevelCount(rate, _minPlankton, _maxPlankton));
}

void FeedManager::SetFish(float rate) {
    const int count = LevelCount(rate, _minFish, _maxFish);
    if (count == _fishes.WantedCount())
        return;
    _fishes.SetWantedCount(count);
    // Adds or removes one fish at most; the school's own updates close the remaining gap one by
    // one while it has fish.
    _fishes.AdjustCount();
}

void FeedManager::SetFishTargetPoint(Engine::Vec3 pos) {
    _fishes.SetTargetPoint(pos);
}

void FeedManager::RemoveFish(Engine::Object& fish) {
    _fishes.RemoveFish(fish);
}

} // namespace Vantor
