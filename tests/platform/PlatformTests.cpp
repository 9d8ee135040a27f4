/*
 * Exercises the platform layer on a simulated device: clock, analytics, sharing and graphics
 * quality. The fixture's clock gives a known time, its data folder receives the logs and pictures,
 * and the addresses and files that the game opens are collected in a list. The tests can therefore
 * compare whole files and lists exactly.
 */
#include "framework/core/DateUtility.h"
#include "platform/AnalyticsManager.h"
#include "platform/Constants.h"
#include "platform/GraphicSettingManager.h"
#include "platform/PlatformUtil.h"
#include "platform/TimeProvider.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using namespace Tests;
using testing::ElementsAre;
using Platform = GameTest;

TEST_F(Platform, TheClockDoesNotJumpInTheHourThatDaylightSavingRepeats) {
    SetTimeZone("America/New_York");
    // 05:30 UTC, which is 01:30 in summer time. An hour later the clocks have gone back and it is
    // 01:30 again, so a Unix time worked out from the local time could not tell the two apart.
    constexpr UnixTime FIRST_HALF_PAST_ONE = 1'825'565'400;
    for (const UnixTime time : {FIRST_HALF_PAST_ONE, FIRST_HALF_PAST_ONE + 3600}) {
        clock.Set(time);
        EXPECT_EQ(TimeProvider::UnixTimeNow(), time);
        EXPECT_EQ(DateUtility::FormatDefaultString(TimeProvider::Now()), "2027/11/07 01:30");
    }
}

TEST_F(Platform, OnlyCustomKeysAreReportedBeforeAnalyticsIsOn) {
    AnalyticsManager::SendPointReward(true);
    AnalyticsManager::AddErrorLog("ex", "two\nlines");
    AnalyticsManager::SendErrorReport("lost");
    AnalyticsManager::Initialize();
    AnalyticsManager::SendErrorReport("user_data save error");
    // The key set before Initialize is kept, while the earlier report and point reward are
    // dropped. The line break in the value becomes a space, so that an entry stays on one line.
    EXPECT_EQ(ReadText(DataFile("crash.log")), "1800000000 key ex=two lines\n1800000000 log user_data save error\n");

    // Login days stop at 10, so 25 is reported as login_10.
    for (const int days : {9, 10, 25})
        AnalyticsManager::SendLogin(days);
    AnalyticsManager::SendPointReward(false);
    AnalyticsManager::SendMiniGamePointReward(true);
    AnalyticsManager::SendPurchaseUnit(-3);
    AnalyticsManager::SendPurchaseFood(1200);
    std::string expected;
    for (const char* event : {"login_9", "login_10", "login_10", "reward_1", "mg_reward_2", "unit_-3", "food_1200"})
        expected += fmt::format("{{\"time\":1800000000,\"event\":\"ev_{}\"}}\n", event);
    EXPECT_EQ(ReadText(DataFile("analytics.jsonl")), expected);
}

TEST_F(Platform, ThePluginGivesTheDataFolderAndOpensTheStoreAndTheMail) {
    EXPECT_EQ(PlatformUtil::WritablePath(), dataFolder.Path().string());
    PlatformUtil::OpenStore();
    PlatformUtil::ShareText("a b&cc=é");
    // The & has to be encoded or it would end the body field. The é becomes its two UTF-8 bytes,
    // C3 and A9.
    EXPECT_THAT(opened, ElementsAre(Constants::STORE_URL(), "mailto:?body=a%20b%26cc%3D%C3%A9"));
    EXPECT_THAT(Constants::STORE_URL(), testing::MatchesRegex(R"(market://details\?id=.+)"));

    std::vector<int> statuses;
    // A request without a callback must be harmless; the second one has its answer before the call
    // returns.
    PlatformUtil::RequestTrackingAuthorization({});
    PlatformUtil::RequestTrackingAuthorization(
        {Engine::Owner::None(), [&](int status) { statuses.push_back(status); }});
    EXPECT_THAT(statuses, ElementsAre(-1));
}

TEST_F(Platform, SharedPicturesNeverOverwriteEachOtherAndAFailureReachesTheCaller) {
    const std::string picture = DataFile("shot.jpg");
    // The picture does not exist yet. The exact list below also shows that this attempt opened
    // nothing.
    EXPECT_THROW(PlatformUtil::ShareImage("look", picture, ""), std::runtime_error);
    // Both pictures are shared in the same second and so want the same name; the second gets a
    // number.
    for (const char* content : {"first", "second"}) {
        WriteText(picture, content);
        PlatformUtil::ShareImage("look", picture, "permission");
    }
    ASSERT_THAT(opened, ElementsAre(DataFile("Pictures/Korrino 2027-01-15 08.00.00.jpg"),
                                    DataFile("Pictures/Korrino 2027-01-15 08.00.00 (2).jpg")));
    EXPECT_EQ(ReadText(opened[0]) + ReadText(opened[1]), "firstsecond");
}

TEST_F(Platform, AQualityLevelSetsItsPipelineAndResolutionOrNothing) {
    using enum GraphicsQualityType;
    const Desktop::DesktopDevice device({.screen = {1000, 2000}, .dpi = 640});
    const auto pipeline = [](const char* name) { return std::make_shared<Engine::RenderPipelineAsset>(name); };
    // High stands twice to show that the first entry wins, Middle has no pipeline and falls back
    // to the default, and Low is missing.
    const auto& manager = NewObject().Add<GraphicSettingManager>(GraphicSettingManager::Wiring{
        .settings = {{High, pipeline("first")}, {High, pipeline("second")}, {Middle, nullptr}},
        .defaultRenderPipelineAsset = pipeline("default")});
    const auto inForce = [&] { return std::pair(Engine::RenderPipeline::Default()->name, device.Resolution().width); };

    manager.Apply(High);
    EXPECT_THAT(inForce(), testing::Pair("first", 1000));
    manager.Apply(Middle);
    EXPECT_THAT(inForce(), testing::Pair("default", 500));
    // An unknown level has to throw before it changes either the pipeline or the resolution.
    EXPECT_THROW(manager.Apply(Low), std::out_of_range);
    EXPECT_THAT(inForce(), testing::Pair("default", 500));
}

} // namespace
} // namespace Vantor
