/*
 * Boils frame times down to one line of figures. `Measure` runs the frames itself and also reports
 * triangles, draws and allocations, while `SummariseTimes` works on times already taken. Both sort
 * the times and pick the median by index, which for an even count is the upper of the two middle
 * ones.
 */
#include "play/Measure.h"

#include "allocations/Allocations.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace Play {

std::string Measure(Player& player, double seconds) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    // At least one frame, since the figures below divide by the count and read the last element.
    const int frames = std::max(1, Player::FramesIn(seconds));
    std::vector<double> frameMs;
    double stepMs = 0;
    std::int64_t allocations = 0;
    Engine::FrameStats most;

    // As the window's loop runs them: each frame's logic runs while the renderer fills in the frame before, so a
    // frame takes from sending one picture to sending the next.
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const Engine::FrameStats stats = player.Send();
        const Clock::time_point stepStart = Clock::now();
        // Read right around `Step`, so that what sending and finishing the picture allocate is
        // left out.
        const std::int64_t allocationsBefore = Allocations::Count();
        player.Step();
        allocations += Allocations::Count() - allocationsBefore;
        stepMs += Milliseconds(Clock::now() - stepStart).count();
        player.Finish();
        frameMs.push_back(Milliseconds(Clock::now() - start).count());
        most = {std::max(most.triangles, stats.triangles), std::max(most.draws, stats.draws)};
    }

    std::ranges::sort(frameMs);
    // For 200 frames p99 is index 198, the second longest. Up to 100 frames the index is that of
    // the last element, so p99 equals the maximum.
    return fmt::format("frames={} median_ms={:.2f} p99_ms={:.2f} max_ms={:.2f} step_ms={:.3f} triangles={} draws={} "
                       "allocations={:.2f}",
                       frames, frameMs[frameMs.size() / 2], frameMs[frameMs.size() * 99 / 100], frameMs.back(),
                       stepMs / frames, most.triangles, most.draws, static_cast<double>(allocations) / frames);
}

std::string SummariseTimes(std::vector<double> frameMs) {
    constexpr double BUDGET_MS = 50;
    if (frameMs.empty())
        return "frames=0";
    std::ranges::sort(frameMs);
    // A frame of exactly 50 ms does not count. The label below repeats the limit, so change both
    // together.
    const auto over = std::ranges::count_if(frameMs, [](double ms) { return ms > BUDGET_MS; });
    return fmt::format("frames={} median_ms={:.2f} max_ms={:.2f} over_50ms={}", frameMs.size(),
                       frameMs[frameMs.size() / 2], frameMs.back(), over);
}

} // namespace Play
