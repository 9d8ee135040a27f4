/*
 * Turns short JSON descriptions into save files and checks what the game then reads from them. The
 * first test follows one description through to UserData's currency, timers, settings, areas and
 * sharks; the second feeds in faulty ones and expects an exception and no file. Signed times count
 * from the START_TIME handed to the writer, while plain numbers are absolute.
 */
#include "data/user/UserData.h"
#include "play/PreparedSave.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using namespace testing;

class PreparedSave : public Tests::GameTest {};

constexpr UnixTime DAY = 86'400;

TEST_F(PreparedSave, IsReadByTheGameAsItsOwnSaveWithTimesFromNow) {
    Play::WritePreparedSave(R"({
        "points": 2500, "pointRewardAt": "-5h", "videoAt": 1700000000, "area": 1,
        "areas": [{}, {"refilledAt": "-1d12h", "planktonUntil": "+90s",
                       "sharks": [{"species": "tiger", "bornAt": "-3d", "name": "Stripes"}, {"species": 8}]}],
        "settings": {"language": "ja", "track": -3}
    })",
                            START_TIME);
    UserData& data = UserData::Instance();
    EXPECT_TRUE(data.Tutorial().IsFinished());
    EXPECT_EQ(data.Currency().Point().Value(), 2500);
    // Collected five hours ago, so due from four hours ago on.
    EXPECT_GT(data.PlayData().CalcReceivePoint(START_TIME - 4 * 3600), 0);
    EXPECT_EQ(data.PlayData().CalcReceivePoint(START_TIME - 4 * 3600 - 1), 0);
    // The absolute time is taken as it stands, and the next video is due three hours (10,800
    // seconds) after it.
    EXPECT_EQ(data.VideoRewardData().NextPlayableTime(), 1'700'000'000 + 10'800);
    EXPECT_EQ(data.Setting().Language(), LanguageType::Japanese);
    EXPECT_EQ(data.Setting().BgmIndex(), -3);
    ASSERT_EQ(data.AreaCount(), 2);
    ASSERT_EQ(data.CurrentAreaIndex(), 1);

    const UserAreaData& area = *data.GetCurrentArea();
    // "-1d12h" adds its parts up: 86,400 + 43,200 = 129,600 seconds before the start.
    EXPECT_EQ(area.FishSupplyBaseTime(), START_TIME - DAY - DAY / 2);
    EXPECT_EQ(area.PlankFinishTime(), START_TIME + 90);
    ASSERT_EQ(area.Sharks().size(), 2u);
    EXPECT_EQ(area.Sharks()[0]->SharkType(), SharkType::TigerShark);
    EXPECT_EQ(area.Sharks()[0]->CreateAt(), START_TIME - 3 * DAY);
    EXPECT_EQ(area.Sharks()[0]->Name(), "Stripes");
    // A species may be given by name or by number; 8 is the Megalodon. Without "bornAt" a shark is
    // born at the start time.
    EXPECT_EQ(area.Sharks()[1]->SharkType(), SharkType::Megalodon);
    EXPECT_EQ(area.Sharks()[1]->CreateAt(), START_TIME);
    EXPECT_EQ(data.GetArea(0)->Sharks().size(), 0u);
}

TEST_F(PreparedSave, RefusesWhatItDoesNotKnow) {
    // In turn: an unknown key, an unknown species, an unknown time unit, a time without a sign,
    // one without digits, a wrong type of value, and text after the closing brace.
    for (const char* description :
         {R"({"point": 1})", R"({"areas": [{"sharks": [{"species": "goldfish"}]}]})", R"({"videoAt": "-3x"})",
          R"({"videoAt": "3d"})", R"({"videoAt": "-d"})", R"({"tutorial": "done"})", R"({"points": 1} x)"})
        EXPECT_THROW(Play::WritePreparedSave(description, START_TIME), std::exception) << description;
    EXPECT_FALSE(std::filesystem::exists(DataFile(UserData::FILE_NAME)));
}

} // namespace
} // namespace Vantor
