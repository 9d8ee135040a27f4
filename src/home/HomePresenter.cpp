#include "home/HomePresenter.h"

#include "data/RemoteConfig.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/services/Application.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "platform/TimeProvider.h"
#include "world/FeedManager.h"
#include "world/GameService.h"

#include <algorithm>

namespace Vantor {
namespace {

/// Stands in for the tutorial, which is what gives a new player the first sharks, until it exists: a new player's
/// tank gets a few newborns in memory. Nothing is saved before the tutorial is finished, so none of them reaches the
/// save. Delete this function and its one call when the tutorial comes.
void StockNewPlayersTankInsteadOfTheTutorial(UserData& data) {
    UserAreaData& area = *data.GetCurrentArea();
    if (data.Tutorial().IsFinished() || !area.Sharks().empty())
        return;
    const UnixTime now = TimeProvider::UnixTimeNow();
    for (const SharkType type : NEW_PLAYERS_SPECIES)
        if (const auto row = MasterData::SharkMaster().Find(type))
            area.AddShark(*row, now, "");
}

} // namespace

void HomePresenter::OnStart() {
    UserData& data = UserData::Instance();
    StockNewPlayersTankInsteadOfTheTutorial(data);
    GameService::Instance()->Initialize(data.CurrentAreaIndex());
    ShowFeed(*data.GetCurrentArea());
    PlayBGM();
}

void HomePresenter::OnPause(bool paused) {
    if (paused)
        UserData::Instance().Save(false);
}

void HomePresenter::OnBack() {
    OpenMessageBoxOkCancelWithKey("msg_confirm", "msg_quit_app_title",
                                  {this, [] { Engine::Application::Current().Quit(); }}, {});
}

void HomePresenter::ShowFeed(const UserAreaData& area) {
    const UnixTime now = TimeProvider::UnixTimeNow();
    FeedManager& feed = GameService::FeedManager();
    feed.SetFish(static_cast<float>(area.CalcCurrentFishSupply(now)) * 0.01f);
    const float plankton = static_cast<float>(area.CalcRemainPlanktonSupply(now)) /
                           static_cast<float>(RemoteConfig::PLANKTON_INTERVAL_SEC());
    feed.SetPlankton(std::clamp(plankton, 0.0f, 1.0f));
}

void HomePresenter::PlayBGM() {
    using ResourcePath::Audio::BGM_LIST;
    // Unsigned, so that any number in a save names a track.
    const auto index = static_cast<unsigned>(UserData::Instance().Setting().BgmIndex());
    AudioManager::Instance()->PlayBGM(BGM_LIST[index % BGM_LIST.size()]);
}

} // namespace Vantor
