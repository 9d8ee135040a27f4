/*
 * Checks that the saved game survives failures of the disk, kills, damage and unreadable files. A
 * save is written to a temporary file, the previous save becomes the backup, and the temporary
 * file then takes the save's place; a damaged save is set aside under its own name. FileFaults
 * records the file calls and can make a chosen one fail or end the process. The tests lay out
 * files, restart the game in the same process and tell the states apart by their points.
 */
#include "data/DataTest.h"
#include "data/save/SaveAgent.h"
#include "data/serialize/Container.h"
#include "data/user/UserData.h"
#include "engine/core/Object.h"
#include "platform/AnalyticsManager.h"
#include "support/FileFaults.h"

namespace Vantor {
namespace {

using namespace Tests;
using namespace testing;
namespace fs = std::filesystem;

/// A state is told from the others by its points; a new game has none.
class Saving : public DataTest {
protected:
    static int Points() { return UserData::Instance().Currency().Point().Value(); }

    // Dropping the state and loading it again stands in for a new start of the game.
    static int Restart() {
        UserData::Reload();
        UserData::Restore();
        return Points();
    }

    static void SetPoints(int points) {
        // Nothing is written before the tutorial ends, so it has to be finished first.
        UserData::Instance().Tutorial().UpdateFlag(UserTutorialData::End);
        UserData::Instance().Currency().AddPoint(points - Points());
    }

    static bool SaveWith(int points) {
        SetPoints(points);
        return UserData::Instance().Save(false);
    }

    static std::string Packed(std::string_view json) {
        return std::string(Engine::AsText(Container::Pack(Engine::AsBytes(json)).value()));
    }
    static std::string FileWith(int points) {
        return Packed(fmt::format(R"({{"0":{{"0":100}},"2":{{"0":{}}}}})", points));
    }

    // Reads the file by itself, without touching the game that is running.
    static int PointsIn(const fs::path& file) {
        const Engine::Bytes json = Container::Unpack(Engine::AsBytes(ReadText(file))).value();
        return FromJson<UserData>(Engine::AsText(json)).Currency().Point().Value();
    }

    /// Empties the folder and lays out the two files.
    void Lay(const std::optional<std::string>& saveContent, const std::optional<std::string>& backupContent) {
        // The names are collected before the first removal, because changing a folder while
        // iterating over it gives no certain result.
        for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(dataFolder.Path()), {}))
            fs::remove(file);
        if (saveContent)
            WriteText(save, *saveContent);
        if (backupContent)
            WriteText(backup, *backupContent);
    }

    const fs::path save = DataFile("com.vantor.dat");
    const fs::path backup = DataFile("com.vantor.dat.bac");
    const fs::path temporary = DataFile("com.vantor.dat.tmp");
    const fs::path bad = DataFile("com.vantor.dat.bad");
};

TEST_F(Saving, ANewGameIsNotWrittenUntilTheTutorialEnds) {
    const Desktop::DesktopDevice device({.locale = "ja"});
    UserData& data = UserData::Instance();
    EXPECT_EQ(data.AreaCount(), 1);
    EXPECT_EQ(data.GetCurrentArea()->CalcCurrentFishSupply(START_TIME), 1);
    EXPECT_EQ(data.Setting().Language(), LanguageType::Japanese);
    EXPECT_THAT(data.PlayData().UserId(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(data.PlayData().GenerateUserIdIfNeeded());

    data.Tutorial().UpdateFlag(UserTutorialData::MoveArea);
    // Before the tutorial ends, a save reports success without writing, even when it is forced.
    EXPECT_TRUE(data.Save(true));
    EXPECT_TRUE(fs::is_empty(dataFolder.Path()));

    EXPECT_TRUE(SaveWith(1));
    // The first save has no earlier one to keep.
    EXPECT_FALSE(fs::exists(backup));
    const std::string state = ToJson(data);
    Restart();
    EXPECT_EQ(ToJson(UserData::Instance()), state);
}

TEST_F(Saving, OnlyAChangeIsWrittenAndThePreviousSaveBecomesTheBackup) {
    Lay(FileWith(2), FileWith(1));
    // An empty plan makes nothing fail and only records the calls.
    const FileFaults faults({});
    for (const int points : {3, 3})
        EXPECT_TRUE(SaveWith(points));
    // The first rename moves the old save to the backup, the second puts the new file in its
    // place. The contents are synced before either. Six calls for two saves show that the
    // unchanged one wrote nothing.
    EXPECT_THAT(faults.Calls(), ElementsAre("write", "sync file", "rename", "sync folder", "rename", "sync folder"));
    EXPECT_EQ(PointsIn(backup), 2);
    // A forced save writes even an unchanged state, which moves the 3 into the backup.
    EXPECT_TRUE(UserData::Instance().Save(true));
    EXPECT_EQ(PointsIn(backup), 3);
}

TEST_F(Saving, NoFailureOrKillDuringAStartAndASaveLosesTheGame) {
    constexpr int OLD = 2;
    constexpr int NEW = 3;
    // In each of these layouts a start must load the OLD state, from the save or from the backup.
    const std::pair<std::optional<std::string>, std::optional<std::string>> layouts[] = {
        {FileWith(OLD), {}}, {FileWith(OLD), FileWith(1)}, {{}, FileWith(OLD)}, {"damaged", FileWith(OLD)}};
    int cases = 0;
    for (const auto& [saveContent, backupContent] : layouts) {
        const auto play = [&](FileFaults::Plan plan) {
            const FileFaults faults(plan);
            EXPECT_EQ(Restart(), OLD);
            const bool isSaved = SaveWith(NEW);
            return std::pair(isSaved, std::ssize(faults.Calls()));
        };
        Lay(saveContent, backupContent);
        // A run without faults tells how many calls a start and a save make. The loops below then
        // break each of them in turn.
        const auto callCount = play({}).second;

        for (int call = 0; call < callCount; ++call) {
            for (const int errorNumber : {ENOSPC, EIO, 0}) {
                SCOPED_TRACE(fmt::format("case {}: call {}, error {}", cases++, call, errorNumber));
                Lay(saveContent, backupContent);
                bool isSaved = false;
                if (errorNumber != 0)
                    isSaved = play({.call = call, .errorNumber = errorNumber}).first;
                else
                    EXPECT_EXIT(play({.call = call, .effect = FileFaults::Effect::Kill}),
                                ExitedWithCode(FileFaults::KILLED), "");
                // A save reported as done must be there. After a failure or a kill, either state
                // will do, since the fault may have come after the new file was in place.
                EXPECT_THAT(Restart(), AnyOf(NEW, isSaved ? NEW : OLD));
                EXPECT_TRUE(SaveWith(4));
                EXPECT_EQ(Restart(), 4);
                // Only a damaged save may be set aside; a fault in reading or writing must not
                // make a whole one look damaged.
                EXPECT_EQ(ReadText(bad), saveContent == "damaged" ? "damaged" : "");
            }
        }
    }
    RecordProperty("cases", cases);
}

TEST_F(Saving, AFailedSaveIsReportedAndTheNextIsNotSkipped) {
    AnalyticsManager::Initialize();
    SaveWith(1);
    {
        const FileFaults faults({.call = 5, .errorNumber = ENOSPC}); // The new state is already in place.
        EXPECT_FALSE(SaveWith(2));
    }
    EXPECT_THAT(ReadText(DataFile("crash.log")), MatchesRegex(".*ex=.*Disk full.*user_data save error\n"));
    // The points are back at those of the last save that succeeded, but the disk already holds 2.
    // Skipping this save as unchanged would bring back the wrong state.
    EXPECT_TRUE(SaveWith(1));
    EXPECT_EQ(Restart(), 1);
}

// Wherever the save cannot be written, the game plays on with what it has. The failure says why, to be told once a
// run, and leaves the save as it was and no temporary file.
TEST_F(Saving, AFailedSaveSaysWhyOnceARunAndLeavesNoTemporaryFile) {
    struct Case {
        std::string name;
        std::optional<fs::path> folder;
        FileFaults::Plan plan;
        SaveFailure failure;
    };
    // Faults marked as lasting also hit the second save below; without that it would succeed.
    const Case cases[] = {
        {"a folder in the temporary file's place", temporary, {}, SaveFailure::FolderInTheWay},
        {"a folder in the backup's place", backup / "photos", {}, SaveFailure::FolderInTheWay},
        {"a read-only folder", {}, {.isReadOnly = true}, SaveFailure::NoPermission},
        {"a disk that is full", {}, {.call = 0, .errorNumber = ENOSPC, .lasts = true}, SaveFailure::DiskFull},
        {"a disk that fills up after the write",
         {},
         {.call = 1, .errorNumber = EDQUOT, .lasts = true},
         SaveFailure::DiskFull},
        {"a device that fails to rename", {}, {.call = 2, .errorNumber = EIO, .lasts = true}, SaveFailure::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(FileWith(2), {});
        // A new start also makes it possible to tell a failure again, which the previous case used
        // up.
        Restart();
        if (c.folder)
            fs::create_directories(*c.folder);
        int raised = 0;
        UserData::Instance().OnSaveFailed.Add({Engine::Owner::None(), [&] { ++raised; }});
        {
            const FileFaults faults(c.plan);
            EXPECT_FALSE(SaveWith(3));
            // In one case a folder stands at this path, so mere existence would prove nothing.
            EXPECT_FALSE(fs::is_regular_file(temporary));
            EXPECT_EQ(UserData::Instance().TakeSaveFailureToTell(), c.failure);
            EXPECT_FALSE(SaveWith(4));
        }
        // The event is raised for both failures, though the reason is handed out once.
        EXPECT_EQ(raised, 2);
        EXPECT_EQ(UserData::Instance().TakeSaveFailureToTell(), std::nullopt) << "told already";
        EXPECT_FALSE(fs::is_regular_file(temporary));
        EXPECT_EQ(PointsIn(save), 2);
        // Lay can remove an empty folder but not a full one. For the backup case this takes out
        // the inner folder and leaves the outer one to Lay.
        if (c.folder)
            fs::remove_all(*c.folder);
    }
}

// A failure that the next save mends is not told.
TEST_F(Saving, AFailureMendedByTheNextSaveIsNotTold) {
    SaveWith(1);
    {
        const FileFaults faults({.call = 0, .errorNumber = ENOSPC});
        EXPECT_FALSE(SaveWith(2));
    }
    EXPECT_TRUE(SaveWith(3));
    EXPECT_EQ(UserData::Instance().TakeSaveFailureToTell(), std::nullopt);
}

TEST_F(Saving, ADamagedSaveIsReportedAndSetAsideAndTheBackupLoads) {
    AnalyticsManager::Initialize();
    SaveWith(1);
    SaveWith(2);
    const std::string whole = ReadText(save);
    const std::string previous = ReadText(backup);

    // The first two unpack correctly but do not hold a valid game, so the damage shows only when
    // the JSON is read. The third has bytes too many.
    std::vector<std::string> damaged{Packed("null"), Packed(R"({"6":"x"})"), whole + std::string(16, 'x')};
    // Adds a cut at each length, the empty file included, and a flipped bit in each byte from 32
    // on.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        damaged.push_back(whole.substr(0, at));
        if (at >= 32)
            damaged.emplace_back(whole)[at] ^= 1;
    }
    for (const std::string& content : damaged) {
        Lay(content, previous);
        ASSERT_EQ(Restart(), 1) << content.size() << " bytes";
        ASSERT_TRUE(fs::exists(bad) && ReadText(bad) == content);
        // Lay has removed the earlier log, so this entry comes from the restart just made.
        ASSERT_THAT(ReadText(DataFile("crash.log")), HasSubstr("user_data load error"));
    }
    RecordProperty("cases", static_cast<int>(damaged.size()));
    SaveWith(3);
    // The damaged save was moved away, so there was none to become the backup, and the good one
    // stays.
    EXPECT_EQ(ReadText(backup), previous);
}

TEST_F(Saving, NoDamagedFileReplacesAnother) {
    Lay("second", "backup");
    WriteText(bad, "first");
    EXPECT_EQ(Restart(), 0);
    SaveWith(1);
    SaveWith(2);
    // The name was taken, so the newly damaged save gets a number. The two saves above also make a
    // new backup, which must not cost the damaged one.
    EXPECT_EQ(ReadText(bad), "first");
    EXPECT_EQ(ReadText(bad.string() + "2"), "second");
    EXPECT_EQ(ReadText(backup.string() + ".bad"), "backup");
}

TEST_F(Saving, ASaveThatCannotBeReadJustNowIsKept) {
    // Reading a link to a folder fails for every user, root too.
    const auto startWhileUnreadable = [&] {
        fs::rename(save, DataFile("away"));
        fs::create_directory_symlink(dataFolder.Path(), save);
        const int points = Restart();
        // The rename replaces the link itself, so the real save is back under its name.
        fs::rename(DataFile("away"), save);
        return points;
    };
    Lay(FileWith(2), FileWith(1));
    EXPECT_EQ(startWhileUnreadable(), 1);
    // Failing to read a file does not show that it is damaged, so it must stay where it is.
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_EQ(Restart(), 2);

    startWhileUnreadable();
    // Two saves would push the unread one out of the save and then out of the backup, so it has to
    // be set aside first.
    SaveWith(5);
    SaveWith(6);
    EXPECT_EQ(PointsIn(bad), 2);
}

TEST_F(Saving, AGameStartedWithoutItsFolderOverwritesNothing) {
    struct BrokenBridge final : Engine::NativeBridge {
        std::unique_ptr<Engine::NativeClass> OpenClass(std::string_view) override { throw std::runtime_error("gone"); }
    };
    Lay(FileWith(2), FileWith(1));
    {
        const BrokenBridge bridge;
        EXPECT_EQ(Restart(), 0);
        // The game does not know its folder, so the save must fail and not report success.
        EXPECT_FALSE(SaveWith(5));
    }
    SaveWith(6);
    SaveWith(7);
    // Once the folder can be found again, the game saves, but the save it never loaded is kept
    // aside.
    EXPECT_EQ(PointsIn(bad), 2);
}

TEST_F(Saving, ALoadedGameAlwaysHasACurrentArea) {
    // The index is brought into the range of the areas. A game without areas gets a new one with a
    // supply of 1, while the empty areas read from the file have a supply of 0.
    for (const auto& [json, index] : {std::pair{R"({"6":3})", 0}, {R"({"5":[{},{}],"6":2})", 1}, {R"({"6":-1})", 0}}) {
        Lay(Packed(json), {});
        Restart();
        EXPECT_EQ(UserData::Instance().CurrentAreaIndex(), index) << json;
        EXPECT_EQ(UserData::Instance().GetCurrentArea()->CalcCurrentFishSupply(START_TIME), 1 - index) << json;
    }
}

TEST_F(Saving, AnOldSaveGetsALanguageAStampAndAtLeastMiddleQuality) {
    const Desktop::DesktopDevice device({.locale = "fr"});
    auto data = FromJson<UserData>(R"({"1":{"3":1}})");
    EXPECT_EQ(data.Setting().Language(), LanguageType::English);
    // The first check raises Low to Middle and stamps the save. The second finds the stamp and
    // leaves the player's Low alone.
    for (const auto quality : {GraphicsQualityType::Middle, GraphicsQualityType::Low}) {
        data.Setting().UpdateGraphicsQualitySetting(GraphicsQualityType::Low);
        data.CheckVersion();
        EXPECT_EQ(data.Setting().GraphicsQualityType(), quality);
    }
}

TEST_F(Saving, DelayedRequestsAddUpInRealTime) {
    SaveAgent& agent = NewObject().Add<SaveAgent>();
    SetPoints(1);
    agent.DelayedSave(0);
    EXPECT_EQ(PointsIn(save), 1);

    SetPoints(2);
    // Game time stands still from here on, so the delay can only run in real time.
    Engine::Time::SetScale(0);
    agent.DelayedSave(1);
    Wait(0.5);
    // Half a second is left and 1 is added, so the save is due 2 s after the first request. The
    // checks at 1.9 s and 2.1 s lie on either side of that.
    agent.DelayedSave(1);
    Wait(1.4);
    EXPECT_EQ(PointsIn(save), 1);
    Wait(0.2);
    EXPECT_EQ(PointsIn(save), 2);

    SetPoints(3);
    agent.DelayedSave(1);
    // Switching the object off drops the waiting request, and switching it on again does not bring
    // it back.
    agent.Object().SetActive(false);
    agent.Object().SetActive(true);
    Wait(2);
    EXPECT_EQ(PointsIn(save), 2);
    // A negative delay saves at once, like 0.
    agent.DelayedSave(-1);
    EXPECT_EQ(PointsIn(save), 3);
}

} // namespace
} // namespace Vantor
