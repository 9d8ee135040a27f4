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
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Scenes.h"
#include "framework/core/Layer.h"

#include <algorithm>

namespace Vantor {
namespace {

/// The species that Home shows first: those of the current tank, or, for a new player, the first of the table, which
/// is the one that a new player starts with.
std::vector<SharkType> SpeciesOfTheFirstTank() {
    UserData& data = UserData::Instance();
    std::vector<SharkType> species;
    if (!data.Tutorial().IsFinished()) {
        if (const auto all = MasterData::SharkMaster().All(); !all.empty())
            species.push_back(all.front()->SharkType());
        return species;
    }
    if (const UserAreaData* area = data.GetCurrentArea())
        for (const std::shared_ptr<UserSharkData>& shark : area->Sharks())
            if (std::ranges::find(species, shark->SharkType()) == species.end())
                species.push_back(shark->SharkType());
    return species;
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
    RegisterContent();
    AppInitializer::OnInitializeBeforeSceneLoad();
    // The first tank's sharks and floor take longer to make than the launcher and the first scene change last, so
    // they are made meanwhile.
    PrepareSharkModels(SpeciesOfTheFirstTank());
    PrepareArea(std::to_string(UserData::Instance().CurrentAreaIndex()));
    Engine::Scenes::Load("Launcher");
    AppInitializer::OnInitializeAfterSceneLoad();
}

} // namespace Vantor
