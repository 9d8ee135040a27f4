// Times one physics step in a tank of swimming bodies that each cast one ray and one sphere, as a shark's sensor does.
// Prints one line per tank size: microseconds a step, and the allocations made while timing.

#include "allocations/Allocations.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Engine::Vec3;

// Each call builds its own runtime and scene, runs 500 untimed steps, then averages the wall time
// of 2000 more. The allocations parameter receives the total over those 2000 steps, not a figure
// for one step.
double MicrosecondsAStep(int bodyCount, std::int64_t& allocations) {
    Engine::Runtime runtime({.onError = [](const std::string& message) {
        fmt::print(stderr, "{}\n", message);
        std::exit(1);
    }});
    Engine::Object& root = Engine::Stage::SceneRoot();

    // A sand floor, walls and some rocks, as in a tank.
    const auto add = [&](Vec3 position, Vec3 size) {
        Engine::Object& object = root.AddChild("Rock");
        // Rocks take layer 1 and bodies layer 2, but both queries below pass a mask with every bit
        // set, so neither layer is filtered out.
        object.SetLayer(1);
        object.Transform().SetPosition(position);
        object.Add<Engine::BoxCollider>(Vec3(0), size);
    };
    add({0, -1, 0}, {40, 2, 40});
    // The rocks form a grid of 5 by 4. Index 7 gives x = 2 * 7 - 14 = 0 and z = 1 * 7 - 10 = -3.
    for (int index = 0; index < 20; ++index)
        add({static_cast<float>(index % 5) * 7 - 14, 0.5f, static_cast<float>(index / 5) * 7 - 10}, {1.5f, 1, 2});

    std::vector<Engine::Rigidbody*> bodies;
    for (int index = 0; index < bodyCount; ++index) {
        Engine::Object& object = root.AddChild("Shark");
        object.SetLayer(2);
        // Steps of 2.4 radians, close to the golden angle, spread any number of bodies around a
        // circle of radius 12 without lining them up. Heights cycle from 2 to 8.
        const float angle = static_cast<float>(index) * 2.4f;
        object.Transform().SetPosition({std::cos(angle) * 12, 2 + static_cast<float>(index % 7), std::sin(angle) * 12});
        auto& body = object.Add<Engine::Rigidbody>(
            Engine::Rigidbody::Options{.drag = 0.5f, .useGravity = false, .freezeRotation = true});
        object.Add<Engine::BoxCollider>(Vec3(0), Vec3(0.4f, 0.5f, 1.5f));
        bodies.push_back(&body);
    }

    // Both result buffers live outside the step and are reused, so the queries need no new storage
    // from here. Their contents are not read.
    std::array<Engine::RaycastHit, 16> hits{};
    std::array<Engine::Collider*, 16> found{};
    Engine::Physics& physics = Engine::Physics::Current();
    int stepIndex = 0;
    const auto step = [&] {
        // Time comes from the step count and not from a clock, so every run steers the bodies
        // through the same headings.
        const float time = static_cast<float>(stepIndex++) * Engine::Time::FIXED_DELTA;
        for (std::size_t index = 0; index < bodies.size(); ++index) {
            Engine::Rigidbody& body = *bodies[index];
            const float heading = time * 0.3f + static_cast<float>(index);
            const Vec3 forward(std::cos(heading), 0, std::sin(heading));
            // Setting the velocity anew each step keeps drag from bringing the bodies to rest. The
            // vector has length 1, as cos² + sin² = 1.
            body.SetVelocity(forward);
            Engine::Physics::RaycastNonAlloc(body.Position(), forward, hits, 2, ~0u);
            // The sphere's centre is 1.5 ahead with radius 0.5, so it covers the stretch from 1 to
            // 2 ahead, the last half of the ray.
            Engine::Physics::OverlapSphereNonAlloc(body.Position() + forward * 1.5f, 0.5f, found, ~0u);
        }
        physics.Step(Engine::Time::FIXED_DELTA);
    };

    // Storage that grows during these first steps is left out, because the count and the clock are
    // read only afterwards.
    for (int index = 0; index < 500; ++index)
        step();
    constexpr int TIMED = 2000;
    const std::int64_t before = Allocations::Count();
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < TIMED; ++index)
        step();
    // The clock is stopped before the allocation count is read again, so that neither reading of
    // the count is timed.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    allocations = Allocations::Count() - before;
    // For example, 50 ms in all is 50000 us, or 25 us a step.
    return std::chrono::duration<double, std::micro>(elapsed).count() / TIMED;
}

} // namespace

// Takes the tank sizes to try, 15, 60 and 240 by default.
int main(int argc, char** argv) {
    std::vector<int> counts;
    // Text that is not a number becomes 0, which times a tank without bodies.
    for (int index = 1; index < argc; ++index)
        counts.push_back(std::atoi(argv[index]));
    if (counts.empty())
        counts = {15, 60, 240};
    for (const int count : counts) {
        std::int64_t allocations = 0;
        const double microseconds = MicrosecondsAStep(count, allocations);
        // A negative count means that allocations are not being counted, so the difference taken
        // above says nothing.
        if (Allocations::Count() < 0)
            fmt::print("{:4} bodies: {:7.1f} us a step, allocations not counted\n", count, microseconds);
        else
            fmt::print("{:4} bodies: {:7.1f} us a step, {} allocations in 2000 steps\n", count, microseconds,
                       allocations);
    }
}
