#include "app/AppInitializer.h"

#include "app/CloudServicesManager.h"
#include "app/GameProviders.h"
#include "data/save/SaveAgent.h"
#include "data/serialize/JsonResolver.h"
#include "data/user/UserData.h"
#include "engine/core/Scenes.h"
#include "engine/core/Stage.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/MessageBoxProvider.h"
#include "framework/ui/scene/SceneTransition.h"
#include "platform/FontSettingCache.h"

namespace Vantor::AppInitializer {
namespace {

void RegisterProviders() {
    LanguageProvider::Register(std::make_unique<LanguageProviderImpl>());
    TextProvider::Register(std::make_unique<TextProviderImpl>());
    FontSettingProvider::Register(std::make_unique<FontSettingProviderImpl>());
    AudioSettingProvider::Register(std::make_unique<AudioSettingProviderImpl>());
}

template <class T>
T& InstantiatePersistent(std::string_view resourcePath) {
    Engine::Object& object = Engine::Template::Load(resourcePath).Instantiate();
    Engine::Scenes::KeepAcrossScenes(object);
    return object.Get<T>();
}

} // namespace

void OnInitializeBeforeSceneLoad() {
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    UserData::Restore();
    RegisterProviders(); // Before the first use of the save: a new game asks which languages are offered.
    UserData::Instance().CheckVersion();
    FontSettingCache::Initialize(LanguageProvider::CurrentLanguage());

    InstantiatePersistent<MessageBoxProvider>(ResourcePath::UI::MESSAGE_BOX_PROVIDER);
    InstantiatePersistent<SceneTransition>(ResourcePath::UI::SCENE_TRANSITION);
    InstantiatePersistent<AudioManager>(ResourcePath::UI::AUDIO_MANAGER);
    Engine::Stage::KeptRoot().AddChild("SaveAgent").Add<SaveAgent>();

    CloudServicesManager::Initialize();
}

} // namespace Vantor::AppInitializer
