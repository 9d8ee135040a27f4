/*
 * Checks the master tables against known figures: how a shark's scale and weight follow from its
 * row and its age, how times and texts are worded, and what happens when a table cannot be loaded.
 * Tables are loaded when first asked for and then shared through MasterData, so what one lookup
 * loads stays in force until a reset. The container test at the end builds its groups and lists
 * from rows of its own.
 */
#include "data/DataTest.h"
#include "data/master/GroupedMasterData.h"
#include "data/master/ListedMasterData.h"
#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "data/user/UserSharkData.h"
#include "framework/core/Providers.h"

namespace Vantor {
namespace {

using namespace Tests;
using namespace testing;
using Tables = DataTest;

TEST_F(Tables, ASharkGrowsInTwoPhases) {
    const SharkTable row(8, 20, 60, 100, 10, 30, 0, 900, 10, 500, 100, 300);
    // Scale is held at both ends and linear between them: 0.2 to 0.6 over days 0 to 10, then up to
    // 1 by day 30. Day 5 is halfway through the first phase, so 0.2 + 0.2 = 0.4.
    for (auto [days, scale] : {std::pair{-1, 0.2f}, {0, 0.2f}, {5, 0.4f}, {10, 0.6f}, {20, 0.8f}, {30, 1}, {99, 1}})
        EXPECT_FLOAT_EQ(row.CalcScale(days * 86'400), scale) << days;
    // Weight is not held: it gains 0.5 a day up to day 10 and 0.1 a day after it. Day -1 gives 10
    // - 0.5 = 9.5, and day 110 gives 15 + 100 * 0.1 = 25.
    for (auto [days, weight] : {std::pair{-1, 9.5f}, {4, 12}, {10, 15}, {20, 16}, {110, 25}})
        EXPECT_FLOAT_EQ(row.CalcWeight(days * 86'400), weight) << days;
    EXPECT_EQ(ToJson(*row.CloneForTutorial(0)), ToJson(SharkTable(8, 20, 60, 100, 10, 30, 0, 0, 10, 500, 100, 300)));
}

TEST_F(Tables, EveryShippedSpeciesHasANameAndGrowsUpToItsRealSize) {
    const UserSharkData::WeightAndSize adults[] = {{150, 3},     {300, 4},     {600, 4.5f}, {9, 1.5f},
                                                   {1600, 5.5f}, {15'000, 12}, {230, 3},    {50'000, 16}};
    // The adults stand in the order of their type numbers, which start at 1.
    for (int type = 1; const auto& adult : adults) {
        SCOPED_TRACE(type);
        const UserSharkData shark(type++, START_TIME, "");
        const auto row = MasterData::SharkMaster().Find(shark.SharkType());
        ASSERT_TRUE(row);
        const auto after = [&](int days) { return shark.CalcCurrentWeightAndSize(START_TIME + days * DAY); };
        EXPECT_TRUE(MasterData::StringMaster().Exists(row->SharkTypeNameKey()));
        // The row alone would go below the starting weight at a negative age, so the shark has to
        // count a time before its start as day 0.
        EXPECT_FLOAT_EQ(after(-5).weight, after(0).weight);
        EXPECT_GT(after(7).size, 1.2 * after(0).size);
        EXPECT_FLOAT_EQ(after(row->SizeDay2()).size, adult.size);
        EXPECT_NEAR(after(row->SizeDay2()).weight, adult.weight, adult.weight / 50);
    }
    EXPECT_THAT(UserSharkData(99, 0, "").CalcCurrentWeightAndSize(START_TIME), FieldsAre(0, 0));
}

TEST_F(Tables, ARemainingTimeShowsItsTwoLargestUnits) {
    // A larger unit takes over only past its full size, so exactly 86,400 s still reads as 24
    // hours and 3600 s as 60 minutes.
    for (auto [seconds, text] : {std::pair{90'061, "1day1hour"},
                                 {86'400, "24hour00min"},
                                 {3661, "01hour01min"},
                                 {3600, "60min00sec"},
                                 {59, "00min59sec"},
                                 {-5, "00min00sec"}})
        EXPECT_EQ(StringMaster::FormatRemainTime(seconds), text);
}

TEST_F(Tables, TextsFollowTheLanguageAfterAResetWhichRowsSurvive) {
    const auto textOn = [](const char* locale) {
        const Desktop::DesktopDevice device({.locale = locale});
        LanguageProvider::Register(nullptr);
        return MasterData::StringMaster().FindText("shark_name_8");
    };
    const auto row = MasterData::AreaMaster().Find(4);
    EXPECT_EQ(textOn("ja"), "メガロドン");
    // The texts loaded for the first locale stay until the reset, whatever the device says now.
    EXPECT_EQ(textOn("en"), "メガロドン");
    MasterData::Reset();
    EXPECT_EQ(textOn("ko"), "Megalodon");
    EXPECT_EQ(MasterData::StringMaster().FindText("no_such_key"), "no_such_key");
    // The old row is still held, so the reloaded one cannot have taken over its address.
    EXPECT_NE(MasterData::AreaMaster().Find(4), row);
    EXPECT_EQ(row->MaxUnit(), 15);
}

TEST_F(Tables, ATableThatCannotBeLoadedEndsTheGameByName) {
    const Engine::Resources resources(dataFolder.Path());
    const auto file = DataFile("Master/AreaMaster");
    const auto failsByName = ThrowsMessage<std::runtime_error>(HasSubstr("Master/AreaMaster"));
    const auto load = [] { MasterData::AreaMaster(); };
    // The Master folder does not exist yet, so there is nowhere to write.
    EXPECT_FALSE(MasterDataLoader::Save(Engine::AsBytes("{}"), file));
    EXPECT_THAT(load, failsByName);
    EXPECT_TRUE(host.WantsToQuit());

    create_directory(file.parent_path());
    WriteText(file, "short");
    EXPECT_THAT(load, failsByName);
    // This file is packed correctly but holds cut-off JSON, so it gets past the unpacking and
    // fails in the parser.
    ASSERT_TRUE(MasterDataLoader::Save(Engine::AsBytes("{"), file));
    EXPECT_THAT(load, failsByName);
    // The earlier failures must not stick: once the file is good, the same process can load it.
    ASSERT_TRUE(MasterDataLoader::Save(Engine::AsBytes(R"({"tables":{"7":{}}})"), file));
    EXPECT_TRUE(MasterData::AreaMaster().Exists(7));
}

TEST(TableContainers, GroupsAndListsKeepTheOrderOfReading) {
    struct Row {
        int GroupKey() const { return number / 10; }
        int number = 0;
    };
    const auto numbers = [](auto&& rows) {
        std::string text;
        for (const Row& row : rows)
            text += fmt::format("{} ", row.number);
        return text;
    };
    Engine::Dictionary<int, std::vector<Row>> groups;
    groups.Add(2, {{21}, {20}});
    // Key 1 comes after key 2 here, so sorting by key would show up as a different order below.
    groups.Add(1, {{10}});
    const GroupedMasterData<int, Row> grouped(groups);
    EXPECT_EQ(numbers(grouped.All()), "21 20 10 ");
    EXPECT_EQ(*grouped.Groups().begin(), 2);
    EXPECT_TRUE(grouped.ExistsGroup(1) && !grouped.FindGroup(3));

    struct Listed : ListedMasterData<Row> {
        Listed() : ListedMasterData({{2}, {1}}) {}
    };
    EXPECT_EQ(numbers(Listed().All()), "2 1 ");
}

} // namespace
} // namespace Vantor
