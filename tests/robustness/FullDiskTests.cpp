#include "content/Game.h"
#include "data/serialize/Container.h"
#include "data/serialize/JsonResolver.h"
#include "data/user/UserData.h"
#include "desktop/services/Reminders.h"
#include "desktop/system/TemporaryFolder.h"
#include "engine/io/File.h"
#include "engine/io/json/JsonSerializer.h"
#include "home/share/ShareToSnsDialog.h"
#include "play/Player.h"
#include "play/Script.h"
#include "support/FileFaults.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Vantor {
namespace {

using namespace testing;
using Tests::FileFaults;
namespace fs = std::filesystem;

struct Disk {
    std::string name;
    FileFaults::Plan plan;
};

void PrintTo(const Disk& disk, std::ostream* out) {
    *out << disk.name;
}

int PointsOnDisk(const fs::path& file) {
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    const auto json = Container::Unpack(Engine::File::Read(file)).value();
    return Engine::JsonSerializer::Deserialize<UserData>(Engine::AsText(json)).value().Currency().Point().Value();
}

/// A disk that takes nothing more: the game plays on, buys and restarts, and the save it could not replace is still
/// there, whole, afterwards.
class FullDisk : public TestWithParam<Disk> {};

TEST_P(FullDisk, PlaysOnAndKeepsTheSave) {
    const Desktop::TemporaryFolder folder;
    const fs::path save = folder.Path() / UserData::FILE_NAME;
    std::ostringstream output;
    Play::Player player(
        {.dataFolder = folder.Path(),
         .unixTime = 1'800'000'000,
         .save = R"({"points": 3000, "areas": [{"refilledAt": "-1d", "sharks": [{"species": "saw"}]}]})"},
        output);
    const FileFaults faults(GetParam().plan);
    StartGame();
    player.Step();
    std::istringstream script(R"(until Home
tap feedButton
until FeedShopDialog
tap buyButton
until MessageBoxOkCancel
tap okButton
watch-ad
until MessageBoxOk
tap okButton
until FeedShopDialog
tap closeButton
until Home
pause
resume
)");
    Play::RunScript(player, script);
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2000); // The plankton was bought and had to be saved.
    // A picture that could not be shared leaves nothing behind to take the room that the save needs.
    std::istringstream share("tap cameraButton\nuntil ShareToSnsDialog\ntap shareButton\nwait 1\nmonkey 0\n");
    Play::RunScript(player, share);
    EXPECT_FALSE(fs::exists(folder.Path() / ShareToSnsDialog::IMAGE_FILE_NAME));
    std::istringstream monkey("monkey 300\n");
    Play::RunScript(player, monkey);

    EXPECT_EQ(PointsOnDisk(save), 3000);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".bad")));
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk,
                         Values(Disk{"Full", {.call = 0, .errorNumber = ENOSPC, .lasts = true}},
                                Disk{"ReadOnly", {.call = 0, .errorNumber = EROFS, .lasts = true, .isReadOnly = true}},
                                Disk{"FailingRenames", {.call = 2, .errorNumber = EIO, .lasts = true}}),
                         [](const TestParamInfo<Disk>& param) { return param.param.name; });

// The reminders' plan is replaced only by one that reached the disk whole.
TEST(FullDiskReminders, KeepThePlanBefore) {
    const Desktop::TemporaryFolder folder;
    using Desktop::Reminders::Reminder;
    Desktop::Reminders::Detail::WritePlan(folder.Path(), {{.fireAt = 1'800'000'100, .text = "kept"}});
    // Every write there fails as on a full disk, though most only once the file is closed.
    fs::create_symlink("/dev/full", folder.Path() / (std::string(Desktop::Reminders::PLAN_FILE) + ".tmp"));
    Desktop::Reminders::Detail::WritePlan(folder.Path(), {{.fireAt = 1'800'000'200, .text = "lost"}});

    EXPECT_THAT(Desktop::Reminders::ReadPlan(folder.Path()), ElementsAre(Field(&Reminder::text, "kept")));
}

} // namespace
} // namespace Vantor
