/*
 * Checks that analytics, crash records and remote config come on only once the device's services
 * are found usable. A local server offers a price of 700, and the fixture reads two files in the
 * data folder to see what got through. One case lets the check pass; the other holds the answer
 * back, then refuses or cancels it, and expects nothing to be recorded or fetched.
 */
#include "app/CloudServicesManager.h"
#include "data/RemoteConfig.h"
#include "platform/AnalyticsManager.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

namespace Vantor {
namespace {

using namespace Engine;
using namespace Tests;
using namespace testing;

// Hands out a task that the test still holds, so the test picks the moment and the kind of answer.
struct SlowCheck final : MobileServices {
    Task<Status> CheckAndFixDependencies() override { return answer; }
    Task<Status> answer;
};

class CloudServices : public GameTest {
protected:
    /// Gives what has reached the two files after an event and an escaped exception.
    std::string Records() {
        AnalyticsManager::SendLogin(1);
        Errors::Guard([] { throw std::runtime_error("escaped"); });
        // The escaped exception is meant, so it is taken out before the later check that no errors
        // were noted.
        TakeErrors();
        return ReadText(DataFile("analytics.jsonl")) + ReadText(DataFile("crash.log"));
    }

    const WebServer server{200, R"({"PLANKTON_PRICE":700})"};
    Desktop::HttpRemoteConfig remoteConfig{{.url = server.Url()}, dataFolder.Path()};
};

TEST_F(CloudServices, AllComeOnWhenTheDeviceCanServeThem) {
    CloudServicesManager::Initialize();
    EXPECT_THAT(Records(), AllOf(HasSubstr("ev_login_1"), HasSubstr("escaped")));
    RepeatUntil([&] { Step(); }, [] { return RemoteConfig::PLANKTON_PRICE() == 700; });
}

TEST_F(CloudServices, NoneComesOnWhileTheCheckIsPendingOrAfterItSaysNoOrFails) {
    for (const bool fails : {false, true}) {
        SlowCheck check;
        CloudServicesManager::Initialize();
        EXPECT_EQ(Records(), "");
        fails ? check.answer.Cancel() : check.answer.Complete(MobileServices::Status::Unavailable);
        Step(2);
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(Records(), "");
        EXPECT_EQ(remoteConfig.GetValue("PLANKTON_PRICE").text, "");
    }
}

} // namespace
} // namespace Vantor
