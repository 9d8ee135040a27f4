// Writes the save of a player who has finished the tutorial and keeps a few sharks, so that a start with a save can
// be timed. Its one argument is the data folder.

#include "content/Game.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "desktop/Host.h"
#include "desktop/services/Clocks.h"
#include "desktop/system/DataFolder.h"
#include "platform/TimeProvider.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: korrino-bench-save DATA_FOLDER\n");
        return 2;
    }
    using namespace Vantor;
    const Desktop::DataFolder folder{std::filesystem::path(argv[1])};
    const Desktop::SystemClock clock;
    Desktop::Host host({.dataFolder = folder.Path(), .onError = [](const std::string& message) {
                            fmt::print(stderr, "{}\n", message);
                            std::exit(1);
                        }});
    RegisterContent();

    UserData& user = UserData::Instance();
    user.Tutorial().UpdateFlag(UserTutorialData::End);
    for (const SharkType type : {SharkType::BlueShark, SharkType::HammerHeadShark, SharkType::TigerShark})
        user.GetCurrentArea()->AddShark(*MasterData::SharkMaster().Find(type), TimeProvider::UnixTimeNow(), "");
    return user.Save(true) ? 0 : 1;
}
