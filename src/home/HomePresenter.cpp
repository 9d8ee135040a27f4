#include "home/HomePresenter.h"

#include "data/user/UserData.h"
#include "engine/services/Application.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"

namespace Vantor {

void HomePresenter::OnStart() {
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

void HomePresenter::PlayBGM() {
    using ResourcePath::Audio::BGM_LIST;
    // Unsigned, so that any number in a save names a track.
    const auto index = static_cast<unsigned>(UserData::Instance().Setting().BgmIndex());
    AudioManager::Instance()->PlayBGM(BGM_LIST[index % BGM_LIST.size()]);
}

} // namespace Vantor
