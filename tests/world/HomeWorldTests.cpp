/*
 * Drives the whole game by script up to the home scene, then checks that the school and the
 * plankton cloud there follow the current area's feed. The constructor starts the game and waits
 * for Home; later scripts go on with the same player, so each builds on the state the last one
 * left.
 */
#include "content/Game.h"
#include "data/RemoteConfig.h"
#include "data/user/UserData.h"
#include "desktop/system/TemporaryFolder.h"
#include "engine/core/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/TimeProvider.h"
#include "play/Player.h"
#include "play/Script.h"
#include "support/Saves.h"
#include "world/FeedManager.h"
#include "world/FishSchool.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace Vantor {
namespace {

class HomeWorld : public testing::Test {
protected:
    HomeWorld() {
        StartGame();
        Run("until Home");
    }

    void Run(const std::string& script) {
        std::istringstream lines(script);
        Play::RunScript(player, lines);
    }

    static int WantedFish() { return GameService::FeedManager().Fishes().WantedCount(); }
    static int PlanktonParticles() {
        return Engine::Stage::SceneRoot().FindByName("plankton")->Get<Engine::ParticleSystem>().MaxParticles();
    }

    // Declared before `player`, as `output` is, because the player's initializer uses both;
    // members are destroyed in reverse, so the player also goes first.
    Desktop::TemporaryFolder data;
    std::ostringstream output;
    Play::Player player{{.dataFolder = data.Path(), .unixTime = 1'800'000'000, .save = Tests::AFTER_TUTORIAL}, output};
};

TEST_F(HomeWorld, ShowsTheAreasFeedWhenHomeStarts) {
    EXPECT_EQ(WantedFish(), 50) << "a new player's tank is full";
    EXPECT_EQ(PlanktonParticles(), 1);

    Run("stock 0");
    EXPECT_EQ(WantedFish(), 50);
    EXPECT_EQ(PlanktonParticles(), 100);

    // Half the plankton period left, and the fish still full.
    UserData::Instance().GetCurrentArea()->SetPlankton(TimeProvider::UnixTimeNow() +
                                                       RemoteConfig::PLANKTON_INTERVAL_SEC() / 2);
    Run("area 0");
    // Half the interval left is a rate of about 0.5; between 1 and 100 that is 50.5, cut to 50.
    EXPECT_EQ(PlanktonParticles(), 50);
    EXPECT_EQ(WantedFish(), 50);
}

} // namespace
} // namespace Vantor
