#include "content/Game.h"

#include "app/AppInitializer.h"
#include "content/Quality.h"
#include "content/Sound.h"
#include "content/areas/Areas.h"
#include "content/kit/KitAssets.h"
#include "content/scenes/SceneTemplates.h"
#include "content/screens/BiteScreen.h"
#include "content/screens/FocusScreen.h"
#include "content/screens/HouseAds.h"
#include "content/screens/MessageBoxes.h"
#include "content/screens/RewardScreens.h"
#include "content/screens/ShareScreen.h"
#include "content/sharks/SharkTemplates.h"
#include "engine/core/Scenes.h"
#include "framework/core/Layer.h"

namespace Vantor {

void RegisterContent() {
    Engine::Layers::Define({LayerName::Default, LayerName::UI, LayerName::Unit, LayerName::Ground, LayerName::Feed,
                            LayerName::FeedFragment, LayerName::Mouth, LayerName::Obstacle, LayerName::Fish});
    KitAssets::Register();
    RegisterSound();
    Quality::Register();
    RegisterMessageBoxes();
    RegisterRewardScreens();
    RegisterHouseAds();
    RegisterFocusScreens();
    RegisterBiteScreen();
    RegisterShareScreen();
    RegisterScenes();
    RegisterAreas();
    RegisterSharks();
}

void StartGame() {
    RegisterContent();
    AppInitializer::OnInitializeBeforeSceneLoad();
    Engine::Scenes::Load("Launcher");
}

} // namespace Vantor
