/*
 * Plays particle systems through simulated 20 ms frames and checks how many particles live and
 * what the object's InstancedRenderer is given to draw. Each test calls System first, as it fills
 * the two pointers that the checks read, then lets Run advance the time. A second System call in a
 * test points both at a new object. Rates, lifetimes and times are chosen so that the expected
 * counts can be worked out by hand.
 */
#include "allocations/Allocations.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

class Particles : public Tests::GameTest {
protected:
    ParticleSystem& System(ParticleSystem::Options options) {
        Object& object = NewObject("Plankton");
        system = &object.Add<ParticleSystem>(std::move(options));
        renderer = &object.Get<InstancedRenderer>();
        return *system;
    }

    /// Frames of 20 ms, so that emission counts come out whole.
    void Run(double seconds) {
        // Rounded, because the quotient of two inexact decimals can fall just short of a whole
        // number, and the cast alone would then lose a frame. Run(1.02) is 51 frames.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / 0.02)); ++frame)
            host.Step(std::chrono::milliseconds(20));
    }

    ParticleSystem* system = nullptr;
    InstancedRenderer* renderer = nullptr;
};

TEST_F(Particles, EmitsAtItsRateUpToItsMaximumAndLivesOutAStop) {
    System({.maxParticles = 8, .emissionRate = 10, .lifetime = {1, 1}});
    Run(0.5);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_EQ(renderer->Instances().size(), 5u);
    // At 0.9 s the rate alone would have made 9.
    Run(0.4);
    EXPECT_EQ(system->ParticleCount(), 8) << "emission waits at the maximum";
    Run(0.2);
    EXPECT_EQ(system->ParticleCount(), 8) << "and goes on as they die";

    // Lowering the maximum removes live particles at once, with no frame in between.
    system->SetMaxParticles(3);
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Stop();
    // Stopping ends only the emission; the system counts as playing until its last particle dies.
    EXPECT_TRUE(system->IsPlaying());
    // One frame longer than a lifetime, so that even the youngest particle is gone.
    Run(1.02);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(renderer->Instances().empty());
}

TEST_F(Particles, ABurstStartsAPlayThatEndsAfterItsDurationUnlessItLoops) {
    System({.emissionRate = 10, .burst = 5, .duration = 0.5f, .loops = false, .lifetime = {2, 2}});
    // The burst is there as soon as the component is added, before any frame.
    EXPECT_EQ(system->ParticleCount(), 5);
    // The burst's 5 and the 5 emitted within the duration of 0.5 s; none is 2 s old yet.
    Run(1.2);
    EXPECT_EQ(system->ParticleCount(), 10);
    // Now at 2.24 s: the burst died at 2 s and those emitted at 0.1 and 0.2 s soon after, which
    // leaves three.
    Run(1.04);
    EXPECT_EQ(system->ParticleCount(), 3) << "the burst and the first two have died";
    Run(1);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_TRUE(system->IsPlaying());

    System({.emissionRate = 10, .duration = 0.5f, .loops = true, .lifetime = {0.25f, 0.25f}});
    Run(3);
    EXPECT_EQ(system->ParticleCount(), 3) << "a loop goes on";
}

TEST_F(Particles, ParticlesRiseAlongTheEmittersUpFromItsBoxAndFadeInAndOut) {
    System({.maxParticles = 200,
            .emissionRate = 0,
            .burst = 200,
            .lifetime = {1, 1},
            .startSpeed = {1, 2},
            .startSize = {0.1f, 0.2f},
            .boxSize = {2, 0, 4},
            .acceleration = {0, 0, -1},
            .color = {0.5f, 0.25f, 1, 0.8f},
            .playOnEnable = false});
    Object& emitter = system->Object();
    emitter.Transform().SetPosition({10, 0, 0});
    emitter.Transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(0, 0, 1))); // Up is now +x.
    // Played only now, so that the burst starts from the pose set above.
    system->Play();
    Run(0.5);

    ASSERT_EQ(renderer->Instances().size(), 200u);
    Vec3 lowest(1e9f), highest(-1e9f);
    for (const InstancedRenderer::Instance& instance : renderer->Instances()) {
        lowest = glm::min(lowest, instance.position);
        highest = glm::max(highest, instance.position);
        EXPECT_GE(instance.scale, 0.1f);
        EXPECT_LE(instance.scale, 0.2f);
        EXPECT_EQ(instance.parameters, Vec4(0.5f, 0.25f, 1, 0.8f));
    }
    // Half a second at 1 to 2 m/s along +x; the box is 2 m across in y (the emitter's x) and 4 m in z, which the
    // acceleration shifts back by 0.125 m.
    EXPECT_NEAR(lowest.x, 10.5f, 0.02f);
    EXPECT_NEAR(highest.x, 11, 0.02f);
    EXPECT_NEAR(lowest.y, -1, 0.05f);
    EXPECT_NEAR(highest.y, 1, 0.05f);
    EXPECT_NEAR(lowest.z, -2.125f, 0.05f);
    EXPECT_NEAR(highest.z, 1.875f, 0.05f);

    Run(0.3);
    // At an age of 0.8 s, 0.2 s of the last 0.333 s remain, which is 0.6 of the full alpha.
    EXPECT_NEAR(renderer->Instances()[0].parameters.a, 0.8f * 0.6f, 1e-4f) << "fading out over the last third";
    // A maximum of 0 clears the old particles, so that instance 0 is a new one below.
    system->SetMaxParticles(0);
    system->SetMaxParticles(10);
    system->Play();
    Run(0.04);
    EXPECT_NEAR(renderer->Instances()[0].parameters.a, 0.8f * 0.4f, 1e-4f) << "fading in over the first tenth";
}

TEST_F(Particles, EachParticleDriftsSlowlyOnItsOwnWay) {
    System({.maxParticles = 3, .emissionRate = 0, .burst = 3, .lifetime = {10, 10}, .drift = 0.2f});
    std::vector<Vec3> path;
    for (int frame = 0; frame < 100; ++frame) {
        Run(0.02);
        path.push_back(renderer->Instances()[0].position);
    }
    // At most 1.5 times the drift speed: 0.3 m/s over 0.02 s is 6 mm a frame.
    for (std::size_t frame = 1; frame < path.size(); ++frame)
        EXPECT_LT(glm::distance(path[frame], path[frame - 1]), 0.2f * 1.5f * 0.02f + 1e-6f);
    EXPECT_GT(glm::length(path.back()), 0.1f);
    const auto& instances = renderer->Instances();
    EXPECT_GT(glm::distance(instances[0].position, instances[1].position), 0.02f);
    EXPECT_GT(glm::distance(instances[1].position, instances[2].position), 0.02f);
}

TEST_F(Particles, AStreamAllocatesNothingOnceFull) {
    if (Allocations::Count() < 0)
        GTEST_SKIP() << "Allocations are not counted under AddressSanitizer";
    System({.maxParticles = 100, .emissionRate = 50, .lifetime = {1, 2}, .startSpeed = {0.1f, 0.2f}, .drift = 0.1f});
    // Twice the longest lifetime, so that the count has levelled off before allocations are
    // compared.
    Run(4);
    const std::int64_t before = Allocations::Count();
    Run(4);
    EXPECT_EQ(Allocations::Count() - before, 0);
    // Rules out a pass by an idle system: 50 a second living 1.5 s on average make about 75.
    EXPECT_GT(system->ParticleCount(), 50);
}

} // namespace
} // namespace Engine
