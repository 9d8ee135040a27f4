/*
 * Plays on in a game that cannot write its save, in two languages. The first failure must bring up
 * a message with its reason, later ones must stay silent, and the game in memory has to go on
 * working while the file keeps its old state.
 */
#include "home/HomeTest.h"

namespace Vantor {
namespace {

using namespace testing;

struct Language {
    std::string code;
    std::string title;
    std::string reason;
};

// GoogleTest finds this overload by its name and prints the code for a failing case.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

/// A game whose every save fails, for a folder has taken the backup's name.
class UnsavedGame : public Tests::HomeTest, public WithParamInterface<Language> {
protected:
    UnsavedGame()
        : HomeTest(
              fmt::format(R"({{"points": 100, "areas": [{{"refilledAt": "-1d"}}], "settings": {{"language": "{}"}}}})",
                          GetParam().code)) {
        // The folder gets a folder inside it because std::filesystem::remove would delete an empty
        // one, and the obstacle would be gone.
        std::filesystem::create_directories(UserData::BackupSavePath(UserData::SavePath()) / "photos");
    }
};

TEST_P(UnsavedGame, SaysOnceThatItCannotSaveAndWhyAndPlaysOn) {
    Run("until Home\ntap feedButton\nuntil FeedShopDialog\ntap feedButton\nwatch-ad\nuntil MessageBoxOk");
    Run(fmt::format("expect {}\nexpect {}\ntap okButton\nuntil Home\nexpect 100%", GetParam().title,
                    GetParam().reason));

    // Each save after that fails too, and says nothing more.
    Run("clock 86400\ntap feedButton\nuntil FeedShopDialog\ntap feedButton\nwatch-ad\nwait 1\nuntil Home\nexpect 100%");
    Run("pause\nresume\nwait 1\nuntil Home");
    // The screen said 100%, yet the file still holds the older, lower supply.
    EXPECT_LT(OnDisk().GetArea(0)->CalcCurrentFishSupply(player.Clock().UnixTime()), 100);
    // A failed save must also clear away its temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(UserData::SavePath().parent_path()))
        EXPECT_THAT(entry.path().string(), Not(EndsWith(".tmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UnsavedGame,
    Values(Language{"en", "The game cannot save", "A folder stands where the game writes its save."},
           Language{"ja", "セーブできません", "セーブデータを書き込む場所にフォルダーがあります。"}),
    [](const TestParamInfo<Language>& param) { return param.param.code; });

} // namespace
} // namespace Vantor
