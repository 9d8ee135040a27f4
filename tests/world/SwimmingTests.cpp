// The real sharks in the real areas, left alone for a long while: they must stay in the water, out of the rock, keep
// moving and eat. The long run takes minutes, so it runs only when KORRINO_LONG_SWIM holds the seed to run it with:
//     KORRINO_LONG_SWIM=2 build/world_tests --gtest_filter='Swimming.*'
#include "allocations/Allocations.h"
#include "content/Game.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "framework/core/Layer.h"
#include "platform/TimeProvider.h"
#include "play/Player.h"
#include "play/Script.h"
#include "support/Saves.h"
#include "world/CameraController.h"
#include "world/FeedManager.h"
#include "world/FishSchool.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkState.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Vantor {
namespace {

using Engine::Vec3;

constexpr double STUCK_SECONDS = 30;

struct SwimReport {
    int sharks = 0;
    int notFinite = 0;
    /// Frames in which a shark's centre lay inside the ground or a rock, and moves that passed through a surface.
    int inside = 0;
    int crossings = 0;
    int aboveSurface = 0;
    /// Frames in which a shark's body reached within half a metre of the camera.
    int throughCamera = 0;
    /// Times that a shark stayed within a body length of one spot for `STUCK_SECONDS`.
    int stuck = 0;
    int fishEaten = 0;
    /// Over every shark and frame.
    double idleFraction = 0;
    double speedFraction = 0;
    /// Degrees per second of heading change.
    double meanTurnRate = 0;
    double maxTurnRate = 0;
    /// Degrees of the steepest climb or dive.
    double steepest = 0;
};

struct Tracked {
    Engine::Ref<SharkView> view;
    Vec3 last{0};
    Vec3 lastForward{0, 0, 1};
    Vec3 anchor{0};
    double anchoredAt = 0;
};

class Swimming : public testing::Test {
protected:
    std::unique_ptr<Play::Player> Start(std::uint32_t seed) {
        auto player = std::make_unique<Play::Player>(
            Play::Player::Options{.seed = seed, .unixTime = 1'800'000'000, .save = Tests::AFTER_TUTORIAL}, output);
        StartGame();
        Run(*player, "until Home");
        // So that the tanks hold what the test puts in them and no more.
        UserData::Instance().Tutorial().UpdateFlag(UserTutorialData::End);
        UserData::Instance().GetCurrentArea()->RemoveAllSharks();
        return player;
    }

    void Run(Play::Player& player, const std::string& script) {
        std::istringstream lines(script);
        Play::RunScript(player, lines);
    }

    /// Fills the area with `newborns` of every species in turn, from the first, and `adults` of every species in turn
    /// from `firstAdult` on, and lets them swim.
    SwimReport Swim(Play::Player& player, int area, int newborns, int adults, std::size_t firstAdult, double minutes) {
        Run(player, fmt::format("area {}\nstock {}\n", area, newborns));
        const auto species = MasterData::SharkMaster().All();
        const UnixTime born = TimeProvider::UnixTimeNow() - 120 * 86'400;
        for (int adult = 0; adult < adults; ++adult)
            UserData::Instance().GetCurrentArea()->AddShark(*species[(firstAdult + adult) % species.size()], born,
                                                            fmt::format("adult {}", adult + 1));
        Run(player, "stock 0\nwait 1\n");
        const auto solid = static_cast<std::uint32_t>(LayerMask::Ground() | LayerMask::Obstacle());
        const float surface = GameService::WaterSurfaceY();
        const int fishBefore = GameService::FeedManager().Fishes().WantedCount();

        std::vector<Tracked> sharks;
        for (const auto& view : GameService::SharkManager().Sharks())
            sharks.push_back({.view = view,
                              .last = view->Transform().Position(),
                              .lastForward = view->Transform().Forward(),
                              .anchor = view->Transform().Position()});
        SwimReport report{.sharks = static_cast<int>(sharks.size())};

        std::array<Engine::RaycastHit, 1> hit{};
        std::array<Engine::Collider*, 1> overlap{};
        const Engine::Transform& camera = GameService::CameraController().WorldCamera().Transform();
        const int frames = Play::Player::FramesIn(minutes * 60);
        const double frameSeconds = 1.0 / 60;
        double samples = 0;
        for (int frame = 0; frame < frames; ++frame) {
            player.Step();
            const double now = frame * frameSeconds;
            if (Engine::Physics::OverlapSphereNonAlloc(camera.Position(), 0.5f, overlap,
                                                       static_cast<std::uint32_t>(LayerMask::Unit())) > 0)
                ++report.throughCamera;
            for (Tracked& shark : sharks) {
                const SharkView& view = *shark.view;
                const Vec3 at = view.Transform().Position();
                const Vec3 forward = view.Transform().Forward();
                if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
                    ++report.notFinite;
                    continue;
                }
                const Vec3 move = at - shark.last;
                const float moved = glm::length(move);
                if (moved > 1e-4f && Engine::Physics::RaycastNonAlloc(shark.last, move / moved, hit, moved, solid) > 0)
                    ++report.crossings;
                if (Engine::Physics::OverlapSphereNonAlloc(at, 0.01f, overlap, solid) > 0)
                    ++report.inside;
                if (at.y > surface)
                    ++report.aboveSurface;

                const float length = view.ApproximateLength();
                if (glm::distance(at, shark.anchor) > length) {
                    shark.anchor = at;
                    shark.anchoredAt = now;
                } else if (now - shark.anchoredAt > STUCK_SECONDS) {
                    ++report.stuck;
                    if (report.stuck <= 12)
                        std::printf("  stuck: species %d, length %.1f m, at %.1f %.1f %.1f, idle %d\n",
                                    static_cast<int>(view.SharkType()), length, at.x, at.y, at.z,
                                    view.Animator().Float(SharkView::AnimationKey::MOVE_SPEED) == 0 ? 1 : 0);
                    shark.anchoredAt = now;
                }

                const float turn =
                    glm::degrees(std::acos(std::clamp(glm::dot(forward, shark.lastForward), -1.0f, 1.0f))) /
                    static_cast<float>(frameSeconds);
                report.steepest = std::max(
                    report.steepest, double{glm::degrees(std::asin(std::clamp(std::abs(forward.y), 0.0f, 1.0f)))});
                report.meanTurnRate += turn;
                report.maxTurnRate = std::max(report.maxTurnRate, double{turn});
                report.idleFraction += view.Animator().Float(SharkView::AnimationKey::MOVE_SPEED) == 0 ? 1 : 0;
                report.speedFraction += moved / frameSeconds / view.CruiseSpeed();
                samples += 1;
                shark.last = at;
                shark.lastForward = forward;
            }
        }
        if (samples > 0) {
            report.idleFraction /= samples;
            report.speedFraction /= samples;
            report.meanTurnRate /= samples;
        }
        report.fishEaten = fishBefore - GameService::FeedManager().Fishes().WantedCount();
        return report;
    }

    static void Print(int area, std::uint32_t seed, double minutes, const SwimReport& report) {
        std::printf("area %d seed %u, %.0f min: %d sharks, %d not finite, %d inside, %d crossings, %d above the "
                    "surface, %d through the camera, %d stuck, %d fish eaten, idle %.1f %%, speed %.2f of their own, "
                    "turning %.1f deg/s "
                    "(at most %.0f), steepest %.0f deg\n",
                    area, seed, minutes, report.sharks, report.notFinite, report.inside, report.crossings,
                    report.aboveSurface, report.throughCamera, report.stuck, report.fishEaten,
                    100 * report.idleFraction, report.speedFraction, report.meanTurnRate, report.maxTurnRate,
                    report.steepest);
    }

    static void ExpectGliding(const SwimReport& report) {
        EXPECT_GT(report.sharks, 0);
        EXPECT_EQ(report.notFinite, 0);
        EXPECT_EQ(report.inside, 0) << "centres inside the ground or rock";
        EXPECT_EQ(report.crossings, 0) << "moves through the ground or rock";
        EXPECT_EQ(report.aboveSurface, 0);
        EXPECT_EQ(report.throughCamera, 0);
        EXPECT_EQ(report.stuck, 0);
        EXPECT_LE(report.steepest, SharkStateWander::CRUISE_PITCH_DEGREES + 5) << "gentle climbs and dives";
        EXPECT_GT(report.fishEaten, 0);
    }

    std::ostringstream output;
};

TEST_F(Swimming, SharksGlideInTheLagoonForTwentyMinutes) {
    constexpr double MINUTES = 20;
    constexpr std::uint32_t SEED = 1;
    const auto player = Start(SEED);
    // As many as the lagoon shows: two newborns, and grown ones of the first four species, whose wider mouths catch
    // fish where newborns alone may go twenty minutes without one. Even so the six meet the school by chance: over
    // thirty seeds, about one in five ate nothing in ten minutes, and one in thirty in twenty. More would be kept but
    // not shown, and the grown ones, added last, would be the ones left out. The grown giants, which the boxes hold
    // less easily, are left to the long run.
    const SwimReport report = Swim(*player, 0, 2, 4, 0, MINUTES);
    Print(0, SEED, MINUTES, report);
    ExpectGliding(report);
}

TEST_F(Swimming, TheFullestTankAllocatesNothingOnceSettled) {
    if (Allocations::Count() < 0)
        GTEST_SKIP() << "Allocations are not counted under AddressSanitizer";
    const auto player = Start(1);
    Run(*player, "area 4\nstock 15 120\nwait 20\n");
    // The banner's facts come and go, and a fish that is eaten leaves the scene, both with allocations that are no
    // part of swimming: the frames in which either happens are left out.
    Engine::Object* bannerFact = Engine::Stage::KeptRoot().FindByName("fact");
    ASSERT_NE(bannerFact, nullptr);
    const Engine::Text& fact = bannerFact->Get<Engine::Text>();
    const FishSchool& school = GameService::FeedManager().Fishes();
    std::int64_t allocations = 0;
    int quietFrames = 0;
    for (int frame = 0; frame < Play::Player::FramesIn(40); ++frame) {
        const std::int64_t before = Allocations::Count();
        const int fish = school.WantedCount();
        const std::string shown = fact.Value();
        const std::int64_t copying = Allocations::Count() - before;
        player->Step();
        if (school.WantedCount() == fish && fact.Value() == shown) {
            allocations += Allocations::Count() - before - copying;
            ++quietFrames;
        }
    }
    EXPECT_GT(quietFrames, Play::Player::FramesIn(30));
    EXPECT_EQ(allocations, 0);
}

TEST_F(Swimming, SharksGlideInEveryAreaForHalfAnHour) {
    const char* seedText = std::getenv("KORRINO_LONG_SWIM");
    if (!seedText)
        GTEST_SKIP() << "set KORRINO_LONG_SWIM to a seed to run";
    constexpr double MINUTES = 30;
    const auto seed = static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10));
    const auto player = Start(seed);
    // The adults go on through the species from one area to the next, so that each is grown somewhere and the
    // giants are grown together in the fuller tanks.
    std::size_t firstAdult = 0;
    for (const auto& area : MasterData::AreaMaster().All()) {
        const int adults = area->MaxUnit() / 2;
        const SwimReport report = Swim(*player, area->Id(), area->MaxUnit() - adults, adults, firstAdult, MINUTES);
        firstAdult += static_cast<std::size_t>(adults);
        Print(area->Id(), seed, MINUTES, report);
        ExpectGliding(report);
    }
}

} // namespace
} // namespace Vantor
