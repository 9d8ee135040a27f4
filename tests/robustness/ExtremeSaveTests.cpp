/*
 * Starts the real game from saves with extreme, damaged or oversized contents, plays a script on
 * it and checks that the rules still hold. A save is written as JSON, packed by Container and put
 * in a temporary folder before the game starts. The parameterized test checks ranges after play;
 * the other one checks that sharks without room in the tank stay in the record.
 */
#include "content/Game.h"
#include "data/master/MasterData.h"
#include "data/serialize/Container.h"
#include "data/user/UserData.h"
#include "desktop/system/TemporaryFolder.h"
#include "engine/io/File.h"
#include "play/Player.h"
#include "play/Script.h"
#include "world/GameService.h"
#include "world/SharkManager.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Vantor {
namespace {

using namespace testing;

// The player's clock starts here, and the saves count their past and future times from it.
constexpr std::int64_t START_TIME = 1'800'000'000;
constexpr std::string_view INT_MAX_TEXT = "2147483647";
constexpr std::string_view INT_MIN_TEXT = "-2147483648";
constexpr std::string_view LONG_MAX_TEXT = "9223372036854775807";
constexpr std::string_view LONG_MIN_TEXT = "-9223372036854775808";

/// Every field of a save at one value, the species and the names apart.
std::string EveryField(std::string_view integer, std::string_view time) {
    // {0} is the number, {1} the time, and doubled braces are literal ones. The second shark keeps
    // the number 1, so an ordinary shark stands beside the extreme one.
    return fmt::format(R"({{"v":"","0":{{"0":100}},"1":{{"0":{0},"1":{0},"2":{0},"3":{0},"4":{0},"5":{0}}},)"
                       R"("2":{{"0":{0},"1":{0},"2":{0}}},)"
                       R"("3":{{"1":{1},"2":{0},"3":{1},"5":{1},"6":{0},"8":{1},"9":{0},"10":""}},"4":{{"0":{1}}},)"
                       R"("5":[{{"0":{1},"1":{1},"2":[{{"0":{0},"1":{1},"2":"x"}},{{"0":1,"1":{1},"2":"y"}}]}}],)"
                       R"("6":{0}}})",
                       integer, time);
}

std::string ManySharks(int count) {
    std::string sharks;
    // The first number runs from 1 to 8 and starts again. The times go back an hour per shark, so
    // 5000 of them reach about 208 days into the past.
    for (int index = 0; index < count; ++index)
        sharks += fmt::format(R"({}{{"0":{},"1":{},"2":"s{}"}})", index ? "," : "", index % 8 + 1,
                              START_TIME - index * 3600, index);
    return fmt::format(R"({{"0":{{"0":100}},"5":[{{"0":{},"2":[{}]}}]}})", START_TIME, sharks);
}

// The name goes into the JSON in two places without escaping, so a backslash sequence in it is
// read as a JSON escape.
std::string Named(std::string_view name) {
    return fmt::format(R"({{"0":{{"0":100}},"3":{{"10":"{0}"}},"5":[{{"0":{1},"2":[{{"0":1,"1":{1},"2":"{0}"}}]}}]}})",
                       name, START_TIME - 86400);
}

struct Case {
    std::string name;
    std::string json;
    // Used by the cases that give no script; the costly ones bring a shorter one.
    std::string script = "wait 3\nmonkey 150\n";
};

// GoogleTest prints a parameter through this function. The name is enough, as the JSON can be over
// a megabyte long.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

/// The real game from a save that a hand or a damaged disk could have written: it reaches Home and plays.
class ExtremeSave : public TestWithParam<Case> {
protected:
    // The save has to be on disk before the test body starts the game. value() throws if packing
    // failed, so a test cannot run without its save.
    ExtremeSave() {
        Engine::File::Write(folder.Path() / UserData::FILE_NAME,
                            Container::Pack(Engine::AsBytes(GetParam().json)).value());
    }

    // Being a member, it outlives the player in the test body, which uses this folder until it
    // ends.
    Desktop::TemporaryFolder folder;
};

TEST_P(ExtremeSave, StartsPlaysAndKeepsToTheRules) {
    std::ostringstream output;
    Play::Player player({.dataFolder = folder.Path(), .unixTime = START_TIME}, output);
    StartGame();
    player.Step();
    std::istringstream script(GetParam().script);
    Play::RunScript(player, script);
    // Captions count from 1, so index 0 is Track 1. A large negative index shown unchecked, or
    // 2147483647 plus one wrapping round, would give a negative track.
    EXPECT_THAT(output.str(), Not(HasSubstr("Track -")));

    UserData& data = UserData::Instance();
    EXPECT_THAT(data.Currency().Point().Value(), AllOf(Ge(0), Le(UserCurrencyData::MAX_POINT)));
    // The script has moved the clock on, so the supplies are worked out for the time now, not for
    // START_TIME.
    const std::int64_t now = player.Clock().UnixTime();
    for (int index = 0; index < data.AreaCount(); ++index) {
        EXPECT_THAT(data.GetArea(index)->CalcCurrentFishSupply(now), AllOf(Ge(0), Le(UserAreaData::MAX_FISH_SUPPLY)));
    }
    EXPECT_THAT(data.PlayData().CalcReceivePoint(now), AllOf(Ge(0), Le(300)));
    // The saved area may have no row in the table, and then there is no limit to compare with.
    // ssize gives a signed count, which compares properly with a signed limit.
    if (const auto row = MasterData::AreaMaster().Find(data.CurrentAreaIndex())) {
        EXPECT_LE(std::ssize(GameService::SharkManager().Sharks()), row->MaxUnit()) << "shown in the tank";
    }
}

// A save from a version with more species or more room, or a table that lost a row or some room: what cannot be shown
// is kept for a version that can show it.
TEST(ExtremeSaveRecords, KeepsEverySharkThatTheTankCannotShow) {
    Desktop::TemporaryFolder folder;
    // The shark numbered 9999 comes first, so it must not take a place from the nine that follow.
    // Together they are ten, more than the tank has room for.
    std::vector<std::string> crowded{R"({"0":9999,"1":0,"2":"new"})"};
    for (int number = 0; number < 9; ++number)
        crowded.push_back(fmt::format(R"({{"0":1,"1":{},"2":"blue {}"}})", START_TIME - 3600, number));
    // Six areas: the crowded one, four empty ones, and a sixth with one shark.
    const std::string json =
        fmt::format(R"({{"0":{{"0":100}},"3":{{"5":{2}}},"5":[{{"0":{0},"2":[{1}]}},)"
                    R"({{"0":{0},"2":[]}},{{"0":{0},"2":[]}},{{"0":{0},"2":[]}},{{"0":{0},"2":[]}},)"
                    R"({{"0":{0},"2":[{{"0":1,"1":{0},"2":"far"}}]}}],"6":0}})",
                    START_TIME - 3600, fmt::join(crowded, ","), START_TIME);
    Engine::File::Write(folder.Path() / UserData::FILE_NAME, Container::Pack(Engine::AsBytes(json)).value());
    std::ostringstream output;
    Play::Player player({.dataFolder = folder.Path(), .unixTime = START_TIME}, output);
    StartGame();
    player.Step();
    // Tries to buy a shark for the full tank. It has to end in a message box, and the count of ten
    // below shows that none was added.
    std::istringstream script(
        "until Home\ntap sharkButton\nuntil SharkShopDialog\ntap purchaseButton 0\nuntil MessageBoxOk\n");
    Play::RunScript(player, script);

    UserData& data = UserData::Instance();
    // These two are assertions because the rest relies on them: the save has a sixth area, and the
    // table has no row for it.
    ASSERT_EQ(data.AreaCount(), 6);
    ASSERT_FALSE(MasterData::AreaMaster().Find(5));
    EXPECT_EQ(data.GetArea(0)->Sharks().size(), 10U);
    EXPECT_EQ(GameService::SharkManager().Sharks().size(), 6U) << "the room of the first area";
    EXPECT_EQ(data.GetArea(5)->Sharks().size(), 1U);
}

// ThousandsOfAreas makes the last of its 2000 areas the current one. TrackOutOfRange needs its own
// script to bring the caption on screen. InvalidUtf8 combines bytes that never occur in UTF-8, an
// overlong zero, an encoded surrogate, a value above U+10FFFF and escapes for unpaired surrogates;
// the space between the last two keeps them from forming a pair.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtremeSave,
    Values(Case{"Highest", EveryField(INT_MAX_TEXT, LONG_MAX_TEXT)},
           Case{"Lowest", EveryField(INT_MIN_TEXT, LONG_MIN_TEXT)},
           Case{"HighNumbersLowTimes", EveryField(INT_MAX_TEXT, LONG_MIN_TEXT)},
           Case{"Negative", EveryField("-1", "-1")}, Case{"Zero", EveryField("0", "0")},
           Case{"YearsAhead", EveryField("3", std::to_string(START_TIME + 30LL * 365 * 86400))},
           Case{"YearsBehind", EveryField("3", std::to_string(START_TIME - 30LL * 365 * 86400))},
           Case{"ThousandsOfSharks", ManySharks(5000), "wait 3\nmonkey 30\n"},
           Case{"ThousandsOfAreas", fmt::format(R"({{"0":{{"0":100}},"5":[{}],"6":1999}})",
                                                fmt::join(std::vector<std::string>(2000, R"({"2":[{"0":1}]})"), ","))},
           Case{"LongName", Named(std::string(1 << 20, 'W')), "wait 3\nmonkey 30\n"},
           Case{"TrackOutOfRange",
                R"({"0":{"0":100},"1":{"4":2147483647},"3":{"1":1800000000,"3":1800000000,"5":1800000000}})",
                "until Home\ntap configButton\nuntil SettingDialog\nexpect Music: Track\ntexts\n"},
           Case{"InvalidUtf8", Named("\xff\xfe \xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80 \\ud800 \\udfff \x01 \\u0000.")}),
    [](const TestParamInfo<Case>& param) { return param.param.name; });

} // namespace
} // namespace Vantor
