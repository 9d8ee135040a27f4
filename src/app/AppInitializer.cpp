/*
 * Brings up the process-wide services in one fixed sequence before the first scene loads. The save
 * is restored first, the providers that read it are registered next, and then the persistent
 * objects are made from their templates. Cloud services, the quality level and the clearing of old
 * reminders come last, since the latter two use objects made just before.
 */
#include "app/AppInitializer.h"

#include "ads/AdManager.h"
#include "app/CloudServicesManager.h"
#include "app/GameProviders.h"
#include "app/LocalNotificationRegistrar.h"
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
#include "platform/GraphicSettingManager.h"

#include <exception>

namespace Vantor::AppInitializer {
namespace {

void RegisterProviders() {
    LanguageProvider::Register(std::make_unique<LanguageProviderImpl>());
    TextProvider::Register(std::make_unique<TextProviderImpl>());
    FontSettingProvider::Register(std::make_unique<FontSettingProviderImpl>());
    AudioSettingProvider::Register(std::make_unique<AudioSettingProviderImpl>());
}

// Makes an object from a template and keeps it through scene changes. The template must already be
// registered under this path, and its root must carry a T, because the returned reference is that
// component.
template <class T>
T& InstantiatePersistent(std::string_view resourcePath) {
    Engine::Object& object = Engine::Template::Load(resourcePath).Instantiate();
    Engine::Scenes::KeepAcrossScenes(object);
    return object.Get<T>();
}

void ApplyQualitySetting() {
    // A level that the manager cannot apply leaves the quality as it is.
    try {
        UserSettingData& setting = UserData::Instance().Setting();
        GraphicsQualityType quality = setting.GraphicsQualityType();
        // Only an undetermined level is replaced by the device's default, which is handed to the
        // settings as well; a level chosen earlier is applied as it stands.
        if (quality == GraphicsQualityType::NotDetermined) {
            quality = DeviceOptimizer::DefaultQualityType();
            setting.UpdateGraphicsQualitySetting(quality);
        }
        // Instance() needs the manager to exist, so this function has to run after the persistent
        // objects are made.
        GraphicSettingManager::Instance()->Apply(quality);
    } catch (const std::exception&) {
    }
}

} // namespace

void OnInitializeBeforeSceneLoad() {
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    UserData::Restore();
    RegisterProviders(); // Before the first use of the save: a new game asks which languages are offered.
    UserData::Instance().CheckVersion();
    // The language comes through the registered provider from the restored save, so both steps
    // must be done by now.
    FontSettingCache::Initialize(LanguageProvider::CurrentLanguage());

    InstantiatePersistent<MessageBoxProvider>(ResourcePath::UI::MESSAGE_BOX_PROVIDER);
    InstantiatePersistent<SceneTransition>(ResourcePath::UI::SCENE_TRANSITION);
    InstantiatePersistent<AudioManager>(ResourcePath::UI::AUDIO_MANAGER);
    InstantiatePersistent<AdManager>(ResourcePath::AD_MANAGER);
    LocalNotificationRegistrar& notifications =
        InstantiatePersistent<LocalNotificationRegistrar>(ResourcePath::LOCAL_NOTIFICATION_REGISTRAR);
    InstantiatePersistent<GraphicSettingManager>(ResourcePath::GRAPHIC_SETTING_MANAGER);
    Engine::Stage::KeptRoot().AddChild("SaveAgent").Add<SaveAgent>();

    CloudServicesManager::Initialize();
    ApplyQualitySetting();

    // They are planned again when the game next goes to the background.
    if (UserData::Instance().Tutorial().IsFinished())
        notifications.ClearAllNotifications();
}

void OnInitializeAfterSceneLoad() {}

} // namespace Vantor::AppInitializer
