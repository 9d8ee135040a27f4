/*
 * Starts the game from prepared saves and follows what it shows before Home is free to use:
 * notices, the version question and the point reward, in that order. Each fixture hands its save
 * and remote values to the base constructor, which starts the game at once, so they cannot be
 * changed later in the test. The rest covers odd save values, saving on pause and the question
 * before quitting.
 */
#include "home/HomeTest.h"

#include "engine/services/Application.h"

namespace Vantor {
namespace {

using namespace testing;

class Returning : public Tests::HomeTest {
protected:
    Returning()
        : HomeTest(R"({"points": 2500, "pointRewardAt": "-5h", "areas": [{"refilledAt": "-3d", "sharks": [
                           {"species": "blue", "bornAt": "-10d"}, {"species": "tiger", "bornAt": "-10d"}]}]})",
                   {{"APP_VERSION", "99.0.0"}}) {}
};

TEST_F(Returning, HearsOfTheStarvedSharksFirstThenOfTheNewVersionThenGetsThePoints) {
    Run("until MessageBoxOk\nexpect 2 of your sharks starved");
    // The file is read while the message is still open, so quitting at this point would not bring
    // the sharks back.
    EXPECT_EQ(OnDisk().GetCurrentArea()->Sharks().size(), 0u) << "saved while the notice shows";

    Run("tap okButton\nuntil MessageBoxOkCancel\nexpect A new version");
    // Accepting opens the store page, but the question returns, so only Cancel leads on.
    EXPECT_THAT(Run("tap okButton\nuntil MessageBoxOkCancel"), HasSubstr("open market://details?id=")) << "and again";
    Run("tap cancelButton\nuntil PointRewardDialog\ntap okButton\nuntil RewardDialog_Point\ntap closeButton");
    // The save holds 2500 points, so the reward adds 62.
    Run("until Home\nwait 1\nexpect 2562");

    Run("area 0\nuntil Home");
    EXPECT_EQ(Run("screens"), "") << "neither the version nor the points are due again";
}

class OddSave : public Tests::HomeTest {
protected:
    OddSave() : HomeTest(R"({"settings": {"track": -3}, "area": 6, "areas": [{}, {}, {}, {}, {}, {}, {}]})") {}
};

TEST_F(OddSave, WithANegativeTrackAndAnAreaWithoutATableRowStillOpensHome) {
    // Makes sure that the odd index survived loading; a fallback to another area would leave the
    // case untested.
    ASSERT_EQ(UserData::Instance().CurrentAreaIndex(), 6);
    Run("until Home\nwait 2\nexpect 100%");
}

struct VersionCase {
    const char* remote;
    bool isNotified;
};

class VersionNotice : public Tests::HomeTest, public WithParamInterface<VersionCase> {
protected:
    VersionNotice() : HomeTest(R"({})", {{"APP_VERSION", GetParam().remote}}) {}
};

TEST_P(VersionNotice, ComesOnlyForANewerVersionAndOncePerRunWithoutAnUpdate) {
    ASSERT_EQ(Engine::Application::Current().Settings().version, "1.0.0") << "the cases are written for it";
    if (GetParam().isNotified)
        Run("until MessageBoxOkCancel\ntap cancelButton");
    // Home is entered a second time in the same run, where a repeated notice would show up.
    Run("until Home\narea 0\nuntil Home");
    EXPECT_EQ(Run("screens"), "");
}

// A missing part counts as zero: 1.0 equals the running 1.0.0, and 2 is newer. Parts compare as
// numbers from the left, so 0.9.12 is older, and text that is no version brings no notice.
INSTANTIATE_TEST_SUITE_P(Versions, VersionNotice,
                         Values(VersionCase{"0.0.0", false}, VersionCase{"1.0.0", false}, VersionCase{"0.9.12", false},
                                VersionCase{"1.0", false}, VersionCase{"1.0.1", true}, VersionCase{"2", true},
                                VersionCase{"x.y.z", false}));

class Settled : public Tests::HomeTest {
protected:
    Settled() : HomeTest(R"({"points": 700})") {}
};

TEST_F(Settled, SavesWhenPausedAndAsksBeforeQuitting) {
    Run("until Home");
    // Nothing but the pause follows this change, so 705 on the disk has to come from it.
    UserData::Instance().Currency().AddPoint(5);
    Run("pause\nresume");
    EXPECT_EQ(OnDisk().Currency().Point().Value(), 705);

    Run("back\nuntil MessageBoxOkCancel\nexpect Leave the aquarium?\ntap cancelButton\nuntil Home");
    EXPECT_THAT(Run("back\nuntil MessageBoxOkCancel\ntap okButton"), HasSubstr("quit"));
}

} // namespace
} // namespace Vantor
