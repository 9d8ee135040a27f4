/*
 * Checks that the particle pool hands an effect out again once it has finished, and not while it
 * still plays, and that playing again replaces the earlier callback. An effect is made from a
 * registered template, and finishing deactivates it, which frees it for the next request.
 */
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GameTest.h"
#include "world/ParticlePool.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

constexpr std::string_view EFFECT = "Effects/Puff";

class Particles : public Tests::GameTest {
protected:
    Particles() {
        // The burst lasts 0.2 s and its particles 0.3 s, so the one-second waits below outlast the
        // effect.
        Engine::Template::Register(EFFECT, [](Engine::Object& root) {
            root.Add<PooledParticle>();
            root.AddChild("puff").Add<Engine::ParticleSystem>(Engine::ParticleSystem::Options{
                .emissionRate = 0, .burst = 3, .duration = 0.2f, .loops = false, .lifetime = {0.3f, 0.3f}});
        });
    }

    int completed = 0;
};

TEST_F(Particles, ReuseAnEffectOnceItHasFinished) {
    ParticlePool& pool = ParticlePool::Instance();
    EXPECT_EQ(&ParticlePool::Instance(), &pool);
    PooledParticle& first = pool.Create(EFFECT);
    EXPECT_TRUE(first.IsWaiting());
    EXPECT_EQ(&pool.FindOrCreatePool(EFFECT), &pool.FindOrCreatePool(EFFECT));
    Wait(1);
    EXPECT_FALSE(first.Object().IsActive()) << "returned";

    EXPECT_EQ(&pool.Create(EFFECT), &first);
    EXPECT_TRUE(first.Object().IsActive());
    EXPECT_TRUE(first.IsWaiting());
    EXPECT_NE(&pool.Create(EFFECT), &first) << "the first still plays";
    EXPECT_THROW(pool.Create("Effects/None"), std::exception);
}

TEST_F(Particles, RestartTheWaitAndForgetTheEarlierCallback) {
    PooledParticle& effect = ParticlePool::Instance().Create(EFFECT);
    // The two callbacks add different amounts, so the total tells which ran: 1 means the second
    // alone, 11 would mean both.
    effect.Play({Engine::Owner::None(), [this] { completed += 10; }});
    Step(3);
    effect.Play({Engine::Owner::None(), [this] { ++completed; }});
    Wait(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect.Object().IsActive());
    EXPECT_FALSE(effect.IsWaiting());
}

} // namespace
} // namespace Vantor
