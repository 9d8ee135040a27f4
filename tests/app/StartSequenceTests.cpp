/*
 * Follows the game from its launcher to Home and checks what the start does on the way: the
 * language it picks, the old reminders it cancels or keeps, and the quality level it applies. The
 * fixture leaves a plan of one reminder on disk, and a case changes the saved settings or the
 * tutorial flag before it calls StartGame(), because the start acts on what it finds. The last
 * case times the move to Home by looking for the loading view.
 */
#include "app/Launcher.h"
#include "app/LocalNotificationRegistrar.h"
#include "content/Game.h"
#include "content/Quality.h"
#include "data/user/UserData.h"
#include "desktop/services/Reminders.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/render/RenderPipeline.h"
#include "framework/core/Providers.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class StartSequence : public Tests::GameTest {
protected:
    // The base is built first and provides the data folder; the plan is then on disk before a case
    // starts the game, so what is left of it shows what the start did.
    explicit StartSequence(std::string locale = "en") : GameTest({.locale = std::move(locale)}) {
        // A plan left by an earlier run.
        Tests::WriteText(DataFile(Desktop::Reminders::PLAN_FILE), R"([{"fire_at":1900000000,"title":"T","text":"X"}])");
    }

    std::size_t PlannedReminders() const { return Desktop::Reminders::ReadPlan(dataFolder.Path()).size(); }
};

struct JapaneseDevice : StartSequence {
    JapaneseDevice() : StartSequence("ja_JP.UTF-8") {}
};

TEST_F(JapaneseDevice, AFirstStartIsANewGameInTheDevicesLanguageThatKeepsThePlan) {
    StartGame();
    EXPECT_EQ(LanguageProvider::CurrentLanguage(), LanguageType::Japanese);
    EXPECT_EQ(PlannedReminders(), 1u) << "the tutorial is not over, so nothing is cancelled";
}

TEST_F(StartSequence, AStartAfterTheTutorialCancelsTheReminders) {
    // Set before the start, which goes by it when it decides about the plan.
    UserData::Instance().Tutorial().UpdateFlag(UserTutorialData::End);
    StartGame();
    EXPECT_EQ(PlannedReminders(), 0u);
}

TEST_F(StartSequence, AnUnsetQualityGetsTheDevicesDefaultAndAnUnknownOneChangesNothing) {
    UserSettingData& setting = UserData::Instance().Setting();
    setting.UpdateGraphicsQualitySetting(GraphicsQualityType::NotDetermined);
    StartGame();
    EXPECT_EQ(setting.GraphicsQualityType(), GraphicsQualityType::Middle) << "a middle-tier device";
    EXPECT_EQ(Engine::RenderPipeline::Default(), Quality::Middle());
}

TEST_F(StartSequence, AQualityThatTheManagerDoesNotKnowLeavesTheEnginesOwn) {
    const auto before = Engine::RenderPipeline::Default();
    UserData::Instance().Setting().UpdateGraphicsQualitySetting(GraphicsQualityType{7});
    StartGame();
    EXPECT_EQ(Engine::RenderPipeline::Default(), before);
    EXPECT_EQ(UserData::Instance().Setting().GraphicsQualityType(), GraphicsQualityType{7});
}

TEST_F(StartSequence, TheGamesLauncherMovesOnAtOnceAndALauncherOfItsOwnAfterAQuarterOfASecond) {
    const auto isLoading = [] { return Engine::Stage::Root().FindByName("SceneLoadingView") != nullptr; };
    StartGame();
    Step(2);
    EXPECT_EQ(Engine::Scenes::CurrentName(), "Launcher");
    EXPECT_TRUE(isLoading()) << "the loading view looks as the launcher does, so it need not wait";
    Wait(1.5);
    // The second half needs Home reached and the first loading view gone, or the checks below
    // would find that one.
    ASSERT_EQ(Engine::Scenes::CurrentName(), "Home");
    ASSERT_FALSE(isLoading());

    NewObject("launcher").Add<Launcher>();
    // One frame lets the new launcher begin. After 0.22 s more it still waits; another 0.05 s
    // makes 0.27 s, past the quarter second.
    Step();
    Wait(0.22);
    EXPECT_FALSE(isLoading());
    Wait(0.05);
    EXPECT_TRUE(isLoading()) << "the move to Home has begun";
}

} // namespace
} // namespace Vantor
