/*
 * Assembles the launcher, the Home scene, the loading view, the scene transition and the ad
 * manager, each by a builder that fills the root object it is given. `RegisterScenes` ties the
 * builders to the names they are looked up by. Inside a builder the order matters: parts that
 * others refer to are made first, and later children of a canvas lie over earlier ones. The
 * loading view is not registered by itself but travels inside the transition's wiring.
 */
#include "content/scenes/SceneTemplates.h"

#include "ads/AdManager.h"
#include "app/Launcher.h"
#include "app/LocalNotificationRegistrar.h"
#include "content/kit/Motion.h"
#include "content/scenes/HomeWorld.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/Hud.h"
#include "content/screens/ShopIcons.h"
#include "engine/core/Scenes.h"
#include "engine/services/Application.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/EmptyGraphics.h"
#include "framework/ui/scene/SceneTransition.h"
#include "home/HomePresenter.h"
#include "home/hud/HomeScreenInput.h"
#include "world/CameraController.h"

namespace Vantor {
namespace {

using namespace Engine;

// Puts the water in before the emblem, which would otherwise be covered by it.
void BuildLauncher(Object& root) {
    MakeRootCanvas(root, 0);
    AddOpenWater(root);
    AddEmblem(root);
    // The loading view that follows shows the same emblem over the same water: the launcher need not wait for it.
    root.Add<Launcher>(0.0f);
}

/// A window's width turns the view by about a quarter of a turn, whatever the screen.
constexpr Vec2 TANK_TURN_PER_SCREEN_WIDTH{1.57f, 1.57f};

// Builds from the world outwards: the tank and its cameras, the touch surface, the HUD, then the
// screen stack and the presenter that receives references to them.
void BuildHome(Object& root) {
    AddHomeWorld(root);
    // Relies on `AddHomeWorld` having just made an object called "cameraRig" with the controller
    // on it. The result is used without a check, so the name must stay the same in both places.
    auto& cameras = root.FindByName("cameraRig")->Get<CameraController>();
    // Below every screen and the HUD: the touches that reach it are touches on the tank.
    Object& touches = root.AddChild("tankInput");
    MakeRootCanvas(touches, 0);
    Object& water = touches.AddChild("water");
    water.Add<RectTransform>();
    water.Add<EmptyGraphics>();
    // The speed counts in radians per window width here, so a drag across half the window turns
    // the view by about 0.785, or 45 degrees.
    auto& input = water.Add<HomeScreenInput>(HomeScreenInput::Wiring{
        .cameraController = cameras, .cameraRotationSpeed = TANK_TURN_PER_SCREEN_WIDTH, .perScreenWidth = true});
    HomeView& hud = AddHud(root);
    // The screen stack is created while this wiring is being filled in, so its objects join the
    // scene after the HUD.
    root.Add<HomePresenter>(HomePresenter::Wiring{
        .scene = AddScreenStack(root), .view = hud, .worldCamera = cameras.WorldCamera(), .screenInput = input});
    root.Add<ShopIcons::SharkIconWarmUp>();
}

void BuildLoadingView(Object& root) {
    MakeRootCanvas(root, Theme::LOADING_SORTING_ORDER);
    AddOpenWater(root);
    AddEmblem(root);
    // Sits below the emblem's name. That box is 200 high around -120 and ends at -220, while this
    // one is 100 high around -300 and starts at -250, which leaves 30 units between them.
    AddText(root, "loading",
            {.key = "ui_loading",
             .color = Theme::TEXT_SOFT,
             .placement = Placement::At(CENTER, {Theme::PANEL_WIDTH, 100}, {0, -300})});
    // Names the two fade states explicitly, whereas the focus screen leaves them at the defaults
    // of `AddFade`.
    root.Add<SceneLoadingView>(AddFade(root, {.showState = "Start",
                                              .showSeconds = Theme::SCENE_FADE_SECONDS,
                                              .hideState = "Finish",
                                              .hideSeconds = Theme::SCENE_FADE_SECONDS}));
}

// Reads the key from the application's settings at the moment of building, so the application and
// its settings must be in place before this template is used. The three ad components live on the
// same object as the manager that refers to them.
void BuildAdManager(Object& root) {
    root.Add<AdManager>(AdManager::Wiring{.banner = root.Add<BannerAd>(),
                                          .interstitial = root.Add<InterstitialAd>(),
                                          .video = root.Add<VideoAd>(),
                                          .sdkKey = Application::Current().Settings().adKey});
}

// Hands over the loading view as a name and a builder rather than a finished object.
void BuildSceneTransition(Object& root) {
    root.Add<SceneTransition>(SceneTransition::Wiring{.defaultLoadTemplate = {"SceneLoadingView", BuildLoadingView}});
}

} // namespace

// Has to run before a scene or one of these templates is asked for by name. Scenes go by plain
// names, the templates by their `ResourcePath` constants.
void RegisterScenes() {
    Scenes::Register("Launcher", BuildLauncher);
    Scenes::Register("Home", BuildHome);
    Template::Register(ResourcePath::UI::SCENE_TRANSITION, BuildSceneTransition);
    Template::Register(ResourcePath::AD_MANAGER, BuildAdManager);
    Template::Register(ResourcePath::LOCAL_NOTIFICATION_REGISTRAR,
                       [](Object& root) { root.Add<LocalNotificationRegistrar>(); });
}

} // namespace Vantor
