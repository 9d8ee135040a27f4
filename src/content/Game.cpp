/*
 * Registers the game's content with the engine, then starts the services and loads the first
 * scene. Registration stores templates by path, and the app's initialisation instantiates several
 * of them, so the order in StartGame is binding. Between the two, it reads from the save which
 * tank will be shown first and prepares that tank's models and floor.
 */
#include "content/Game.h"

#include "app/AppInitializer.h"
#include "content/Quality.h"
#include "content/Sound.h"
#include "content/areas/Areas.h"
#include "content/areas/TutorialSharks.h"
#include "content/kit/KitAssets.h"
#include "content/scenes/SceneTemplates.h"
#include "content/screens/AreaSelectScreen.h"
#include "content/screens/BiteScreen.h"
#include "content/screens/FocusScreen.h"
#include "content/screens/HouseAds.h"
#include "content/screens/MessageBoxes.h"
#include "content/screens/RewardScreens.h"
#include "content/screens/SettingsScreens.h"
#include "content/screens/ShareScreen.h"
#include "content/screens/ShopScreens.h"
#include "content/screens/TutorialScreens.h"
#include "content/sharks/SharkTemplates.h"
#include "data/user/UserData.h"
#include "engine/core/Scenes.h"
#include "framework/core/Layer.h"

#include <algorithm>

namespace Vantor {
namespace {

/// What Home shows first: the tutorial's open sea and its sharks for a new player, else the current tank.
struct FirstTank {
    // Name of an area template: "tutorial", or the area's index as text, such as "0".
    std::string area;
    std::vector<SharkType> species;
};

FirstTank FirstTankOf(UserData& data) {
    if (!data.Tutorial().IsFinished())
        return {"tutorial", TutorialSpecies()};
    FirstTank tank{std::to_string(data.CurrentAreaIndex()), {}};
    // Without a current area the list stays empty. Each species is entered once, however many
    // sharks of it live there, so three blue sharks and a tiger shark give two entries.
    if (const UserAreaData* area = data.GetCurrentArea())
        for (const std::shared_ptr<UserSharkData>& shark : area->Sharks())
            if (std::ranges::find(tank.species, shark->SharkType()) == tank.species.end())
                tank.species.push_back(shark->SharkType());
    return tank;
}

} // namespace

void RegisterContent() {
    Engine::Layers::Define({LayerName::Default, LayerName::UI, LayerName::Unit, LayerName::Ground, LayerName::Feed,
                            LayerName::FeedFragment, LayerName::Mouth, LayerName::Obstacle, LayerName::Fish});
    KitAssets::Register();
    RegisterSound();
    Quality::Register();
    RegisterMessageBoxes();
    RegisterRewardScreens();
    RegisterSettingsScreens();
    RegisterShopScreens();
    RegisterAreaSelectScreen();
    RegisterHouseAds();
    RegisterFocusScreens();
    RegisterBiteScreen();
    RegisterShareScreen();
    RegisterTutorialScreens();
    RegisterScenes();
    RegisterAreas();
    RegisterTutorialSharks();
    RegisterSharks();
}

void StartGame() {
    // Must come first: the next call instantiates templates registered here, among them the audio
    // and graphics managers.
    RegisterContent();
    // Restores the save that FirstTankOf reads below.
    AppInitializer::OnInitializeBeforeSceneLoad();
    // The first tank's sharks and floor take longer to make than the launcher and the first scene change last, so
    // they are made meanwhile.
    const FirstTank first = FirstTankOf(UserData::Instance());
    PrepareSharkModels(first.species);
    // An index without an area template is passed over, since PrepareArea returns early for names
    // it does not know.
    PrepareArea(first.area);
    Engine::Scenes::Load("Launcher");
    AppInitializer::OnInitializeAfterSceneLoad();
}

} // namespace Vantor
