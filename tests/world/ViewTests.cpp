// A lone young shark must be in the default view most of the time, or a new player sees an empty tank. The run over
// every area takes a minute or two, so it runs only when KORRINO_LONG_VIEW holds the minutes to watch each shark for:
//     KORRINO_LONG_VIEW=10 build/world_tests --gtest_filter='InView.*'
#include "content/Game.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/render/Camera.h"
#include "engine/services/Device.h"
#include "platform/TimeProvider.h"
#include "play/Player.h"
#include "play/Script.h"
#include "support/Saves.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

namespace Vantor {
namespace {

constexpr double LEAST_SHARE_IN_VIEW = 0.7;
constexpr double SAMPLES_PER_SECOND = 2;

class InView : public testing::Test {
protected:
    void SetUp() override {
        _player = std::make_unique<Play::Player>(
            Play::Player::Options{.seed = 3, .unixTime = 1'800'000'000, .save = Tests::AFTER_TUTORIAL}, _output);
        StartGame();
        Run("until Home");
        UserData::Instance().Tutorial().UpdateFlag(UserTutorialData::End);
    }

    void Run(const std::string& script) {
        std::istringstream lines(script);
        Play::RunScript(*_player, lines);
    }

    /// The share of the time that a newborn of `species`, alone in `area`, has its centre on the screen.
    double ShareInView(int area, const SharkTable& species, double minutes) {
        Run(fmt::format("area {}", area));
        UserAreaData& tank = *UserData::Instance().GetCurrentArea();
        tank.RemoveAllSharks();
        tank.AddShark(species, TimeProvider::UnixTimeNow(), "");
        Run(fmt::format("area {}\nwait 1", area));

        const SharkView& shark = *GameService::SharkManager().Sharks().front();
        const Engine::Camera& camera = GameService::CameraController().WorldCamera();
        const Engine::Vec2 screen = Engine::Device::Current().Resolution().AsVec2();
        const int samples = static_cast<int>(minutes * 60 * SAMPLES_PER_SECOND);
        int inView = 0;
        for (int sample = 0; sample < samples; ++sample) {
            _player->Wait(1 / SAMPLES_PER_SECOND);
            const Engine::Vec3 at = camera.WorldToScreenPoint(shark.Transform().Position());
            inView += at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
        }
        return static_cast<double>(inView) / samples;
    }

    void ExpectInView(const std::vector<int>& areas, double minutes) {
        for (const int area : areas)
            for (const auto& species : MasterData::SharkMaster().All()) {
                const double share = ShareInView(area, *species, minutes);
                std::printf("area %d, species %d: in view %.0f %% of %.0f min\n", area, species->PrimaryKey(),
                            100 * share, minutes);
                EXPECT_GE(share, LEAST_SHARE_IN_VIEW) << "area " << area << ", species " << species->PrimaryKey();
            }
    }

    std::ostringstream _output;
    std::unique_ptr<Play::Player> _player;
};

TEST_F(InView, ALoneNewbornOfEverySpeciesStaysInTheLagoonsView) {
    ExpectInView({0}, 2);
}

TEST_F(InView, ALoneNewbornOfEverySpeciesStaysInEveryAreasView) {
    const char* minutesText = std::getenv("KORRINO_LONG_VIEW");
    if (!minutesText)
        GTEST_SKIP() << "set KORRINO_LONG_VIEW to the minutes to watch each shark for";
    std::vector<int> areas;
    for (const auto& area : MasterData::AreaMaster().All())
        areas.push_back(area->Id());
    ExpectInView(areas, std::strtod(minutesText, nullptr));
}

} // namespace
} // namespace Vantor
