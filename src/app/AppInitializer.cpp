#include "app/AppInitializer.h"

#include "engine/core/Scenes.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/MessageBoxProvider.h"
#include "framework/ui/scene/SceneTransition.h"
#include "platform/FontSettingCache.h"

namespace Vantor::AppInitializer {
namespace {

template <class T>
T& InstantiatePersistent(std::string_view resourcePath) {
    Engine::Object& object = Engine::Template::Load(resourcePath).Instantiate();
    Engine::Scenes::KeepAcrossScenes(object);
    return object.Get<T>();
}

} // namespace

void OnInitializeBeforeSceneLoad() {
    FontSettingCache::Initialize(LanguageProvider::CurrentLanguage());

    InstantiatePersistent<MessageBoxProvider>(ResourcePath::UI::MESSAGE_BOX_PROVIDER);
    InstantiatePersistent<SceneTransition>(ResourcePath::UI::SCENE_TRANSITION);
    InstantiatePersistent<AudioManager>(ResourcePath::UI::AUDIO_MANAGER);
}

} // namespace Vantor::AppInitializer
