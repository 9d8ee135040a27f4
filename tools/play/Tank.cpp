/*
 * Changes the player's areas and sharks directly in UserData, then reloads Home so that the scene
 * is built from the new state. Both commands finish their changes before the reload.
 */
#include "play/Tank.h"

#include "data/RemoteConfig.h"
#include "data/master/MasterData.h"
#include "data/master/SharkMaster.h"
#include "data/user/UserData.h"
#include "engine/core/Numeric.h"
#include "engine/core/Scenes.h"
#include "platform/TimeProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Play {
namespace {

using namespace Vantor;

constexpr int SECONDS_PER_DAY = 86'400;
constexpr int LARGEST_STOCK = 1000;

void ReloadHome(Player& player) {
    player.SettleScene();
    Engine::Scenes::Load("Home");
    player.Step();
}

} // namespace

void GoToArea(Player& player, Arguments& arguments) {
    const int area = Engine::Truncate(arguments.Number());
    UserData& data = UserData::Instance();
    // Checked before the loop below, which stops only once this area is unlocked.
    if (!MasterData::AreaMaster().Exists(area))
        throw std::runtime_error(fmt::format("There is no area {}", area));
    while (!data.IsAreaUnlocked(area))
        data.AddArea();
    data.ChangeCurrentArea(area);
    ReloadHome(player);
}

void StockTank(Player& player, Arguments& arguments) {
    // Clamped before truncation: -5 becomes 0 and 5000 becomes 1000.
    const int count = Engine::Truncate(std::clamp(arguments.Number(), 0.0, double{LARGEST_STOCK}));
    const int days = arguments.IsEmpty() ? 0 : Engine::Truncate(std::clamp(arguments.Number(), 0.0, 10'000.0));
    // One reading of the clock serves the sharks, fish and plankton, so their times agree.
    const UnixTime now = TimeProvider::UnixTimeNow();
    UserAreaData& area = *UserData::Instance().GetCurrentArea();

    const auto species = MasterData::SharkMaster().All();
    // With three species, a count of 5 adds species 0, 1, 2, 0, 1, labeled "1" to "5".
    for (int number = 0; number < count; ++number)
        area.AddShark(*species[number % species.size()], now - std::int64_t{days} * SECONDS_PER_DAY,
                      fmt::format("{}", number + 1));
    area.RecoverFishSupply(UserAreaData::MAX_FISH_SUPPLY, now);
    area.SetPlankton(now + RemoteConfig::PLANKTON_INTERVAL_SEC());
    ReloadHome(player);
}

} // namespace Play
