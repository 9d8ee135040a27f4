#include "home/HomePresenter.h"

#include "engine/services/Application.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"

namespace Vantor {

void HomePresenter::OnStart() {
    PlayBGM();
}

void HomePresenter::OnBack() {
    OpenMessageBoxOkCancelWithKey("msg_confirm", "msg_quit_app_title",
                                  {this, [] { Engine::Application::Current().Quit(); }}, {});
}

void HomePresenter::PlayBGM() {
    AudioManager::Instance()->PlayBGM(ResourcePath::Audio::BGM_LIST[0]);
}

} // namespace Vantor
