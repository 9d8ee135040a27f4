#include "ads/RewardDialog.h"
#include "ads/VideoRewardButton.h"
#include "app/LocalNotificationRegistrar.h"
#include "data/user/UserData.h"
#include "engine/core/Template.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/scene/SceneTransition.h"
#include "home/HomePresenter.h"
#include "home/focus/BittenWindow.h"
#include "home/focus/NameInputDialog.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "home/tutorial/TutorialDialog.h"
#include "home/tutorial/TutorialGuide.h"
#include "home/tutorial/TutorialShops.h"
#include "home/tutorial/TutorialUnitLocator.h"
#include "platform/Constants.h"
#include "platform/TimeProvider.h"
#include "world/AreaSetting.h"
#include "world/CameraController.h"
#include "world/FeedManager.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>
#include <stdexcept>

// The first run. Stage A shows the open sea and ends with the megalodon's bite; stage B, after a reload of the scene,
// gives the player a shark of their own in the first area and ends with the game's first save. Nothing is saved
// before that, so a run stopped on the way leaves a new game behind.
namespace Vantor {
namespace {

constexpr float DEGREE = std::numbers::pi_v<float> / 180;
/// Where the focus camera holds a tutorial shark, from the bottom of the screen: below the messages at the top.
constexpr float FOCUS_SCREEN_Y = 0.35f;
/// The music of the open sea, darker than the tank's own.
constexpr std::size_t OPEN_SEA_TRACK = 1;

/// Where the focus camera looks at a tutorial shark from: degrees around it from behind, and how far above it for
/// each metre away. The megalodon is met nearly face to face and from a little below, a new shark three-quarters
/// from the front and from above.
struct Viewpoint {
    float heading;
    float rise;
};
constexpr Viewpoint MEGALODON_VIEW{.heading = 165, .rise = -0.08f};
constexpr Viewpoint NEW_SHARK_VIEW{.heading = 140, .rise = 0.2f};

/// Puts the focus camera on `shark`, far enough off for the whole of it to show.
void FocusOn(SharkView& shark, const Viewpoint& view) {
    Engine::VirtualCamera& camera = GameService::CameraController().ActivateFocusCamera(shark.LookTarget());
    camera.Aiming().screenPoint.y = FOCUS_SCREEN_Y;
    const float distance = std::max(shark.DefaultCameraDistance(), shark.ApproximateLength() * 1.1f);
    camera.Following().inTargetSpace = true;
    camera.Following().offset =
        glm::angleAxis(view.heading * DEGREE, Engine::Vec3(0, 1, 0)) * Engine::Vec3(0, distance * view.rise, -distance);
}

template <class T>
T& Opened(T* screen, std::string_view what) {
    if (!screen)
        throw std::runtime_error(fmt::format("The tutorial could not open {}", what));
    return *screen;
}

} // namespace

void HomePresenter::OpenTutorial() {
    // Neither a video nor another area before the player has a shark: the two return with the next start of Home.
    _view.VideoRewardButton().Object().Parent()->SetActive(false);
    _view.AreaButton().Object().Parent()->SetActive(false);
    if (UserData::Instance().Tutorial().CurrentProgress() == UserTutorialData::Begin)
        OpenTutorialFirstMessage();
    else
        OnTutorialTransitionToArea0();
}

void HomePresenter::OpenTutorialFirstMessage() {
    Engine::Object& area =
        Engine::Template::Load(fmt::format("{}tutorial", ResourcePath::AREA_SETTING_ROOT)).Instantiate();
    GameService::Instance()->Initialize(&area.Get<AreaSetting>());
    GameService::FeedManager().SetFish(1);
    GameService::FeedManager().SetPlankton(1);
    _screenInput.Initialize(_worldCamera);
    _view.Initialize();
    _view.UpdatePoint(0, false);
    _view.UpdateFishSupply(100, false);
    _view.ShowUI();
    _screenInput.SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(ResourcePath::Audio::BGM_LIST[OPEN_SEA_TRACK]);
    Engine::Template::Load(ResourcePath::TUTORIAL_UNIT_LOCATOR)
        .Instantiate()
        .Get<TutorialUnitLocator>()
        .SpawnSharks(*UserData::Instance().GetCurrentArea());
    StartRoutine(TutorialStageA());
}

Engine::Routine HomePresenter::TutorialStageA() {
    co_await TutorialMessage(0, 0);
    co_await TutorialRotation(120 * DEGREE, 0, 2.5f);
    co_await TutorialMessage(0, 1);
    co_await TutorialRotation(-30 * DEGREE, 7 * DEGREE, 1);
    co_await TutorialFieldOfView(45, 1.5f);
    co_await TutorialMessage(0, 2);

    const Engine::Ref<SharkView> megalodon = &Opened(OpenTutorialFocusShark(), "the megalodon");
    co_await Engine::WaitSeconds(1, Engine::TimeMode::Unscaled);
    co_await TutorialMessage(1, 0);
    co_await TutorialGuidePressed(1, 0, false);
    co_await TutorialBite(Opened(megalodon.Get(), "the megalodon"));

    _view.Fade(0, 1, 2, false, {});
    co_await TutorialMessage(1, 1);
    // Only in memory: the next scene's start takes it for stage B.
    UserData::Instance().Tutorial().UpdateFlag(UserTutorialData::MoveArea);
    Opened(SceneTransition::Instance(), "the next scene").TransitionScene("Home", {});
}

SharkView* HomePresenter::OpenTutorialFocusShark() {
    for (const Engine::Ref<SharkView>& shark : GameService::SharkManager().Sharks()) {
        if (!shark || shark->SharkType() != SharkType::Megalodon)
            continue;
        FocusOn(*shark, MEGALODON_VIEW);
        _view.HideUI();
        return shark.Get();
    }
    return nullptr;
}

void HomePresenter::OnTutorialTransitionToArea0() {
    UserData& data = UserData::Instance();
    const UnixTime now = TimeProvider::UnixTimeNow();
    data.Setting().UpdateBgm(0);
    // The open sea's sharks were never the player's.
    data.GetCurrentArea()->RemoveAllSharks();
    GameService::Instance()->Initialize(data.CurrentAreaIndex());
    InitializeView(now);
    _screenInput.SetEnabled(false);
    PlayBGM();
    StartRoutine(TutorialStageB());
}

Engine::Routine HomePresenter::TutorialStageB() {
    co_await TutorialMessage(2, 0);
    co_await TutorialGuidePressed(2, 0, true);
    const std::shared_ptr<UserSharkData> shark = co_await TutorialSharkShop();
    ShowTutorialShark(shark);
    co_await TutorialMessage(3, 1);
    co_await TutorialNaming(shark);
    co_await TutorialMessage(3, 2);

    OpenTutorialFeedShop();
    co_await TutorialMessage(4, 0);
    co_await TutorialGuidePressed(4, 0, true);
    co_await TutorialFeedShop();
    UpdateFish(TimeProvider::UnixTimeNow(), true);
    co_await TutorialMessage(4, 1);

    co_await TutorialMessage(5, 0);
    co_await TutorialPointGift();
    co_await TutorialMessage(5, 1);
    if (LocalNotificationRegistrar* notifications = LocalNotificationRegistrar::Instance()) {
        notifications->Initialize();
        notifications->ReScheduleAllNotification();
    }

    for (int id = 0; id <= 4; ++id)
        co_await TutorialMessage(6, id);
    OnTutorialFinished();
}

void HomePresenter::ShowTutorialShark(const std::shared_ptr<UserSharkData>& sharkData) {
    if (SharkView* shark = GameService::SharkManager().AddShark(sharkData))
        FocusOn(*shark, NEW_SHARK_VIEW);
    _view.HideUI();
}

void HomePresenter::OpenTutorialFeedShop() {
    GameService::CameraController().ActivateDefaultCamera();
    _view.ShowUI();
}

void HomePresenter::OnTutorialFinished() {
    UserData& data = UserData::Instance();
    data.Tutorial().UpdateFlag(UserTutorialData::End);
    // The first save of the game. No point reward has been collected yet, so the first is a full day's worth.
    data.Save(false);
    _screenInput.SetEnabled(true);
    RequestAppTrackingIfNeeded();
    RegisterViewEvent();
}

TutorialDialog* HomePresenter::CreateTutorialDialog(int tutorialFlag, int id) {
    auto* dialog = PushCanvasTemplate<TutorialDialog>(ResourcePath::UI::TUTORIAL_DIALOG);
    if (dialog)
        dialog->Initialize(tutorialFlag, id);
    return dialog;
}

TutorialGuide* HomePresenter::CreateTutorialGuide(int tutorialFlag, int id) {
    return PushCanvasTemplate<TutorialGuide>(
        fmt::format("{}{}_{}", ResourcePath::UI::TUTORIAL_GUIDE_PREFIX, tutorialFlag, id));
}

Engine::Task<> HomePresenter::Raised(Engine::Signal<>& signal) {
    Engine::Task<> done;
    signal.Add({this, [done]() mutable { done.Complete(); }});
    return done;
}

Engine::Task<> HomePresenter::Closed(StackableCanvas* screen) {
    return Raised(Opened(screen, "a screen").Event().OnAfterCloseAnimation);
}

Engine::Task<> HomePresenter::TutorialMessage(int tutorialFlag, int id) {
    return Closed(CreateTutorialDialog(tutorialFlag, id));
}

Engine::Task<> HomePresenter::TutorialGuidePressed(int tutorialFlag, int id, bool waitForClose) {
    TutorialGuide& guide = Opened(CreateTutorialGuide(tutorialFlag, id), "a guide");
    return Raised(waitForClose ? guide.Event().OnAfterCloseAnimation : guide.Event().OnAfterPoppedFromStack);
}

Engine::Task<> HomePresenter::TutorialRotation(float addPolarRadian, float addElevationRadian, float duration) {
    Engine::Task<> done;
    _screenInput.StartAdditiveRotateAnimation(addPolarRadian, addElevationRadian, duration,
                                              {this, [done]() mutable { done.Complete(); }});
    return done;
}

Engine::Task<> HomePresenter::TutorialFieldOfView(float targetFov, float duration) {
    Engine::Task<> done;
    _screenInput.StartFovAnimation(targetFov, duration, {this, [done]() mutable { done.Complete(); }});
    return done;
}

Engine::Task<> HomePresenter::TutorialBite(SharkView& sharkView) {
    // Whatever the species and the bite setting: this bite always happens.
    BittenWindow& bite = Opened(PushCanvasTemplate<BittenWindow>(ResourcePath::UI::SHARK_BITE_DIALOG), "the bite");
    Engine::Task<> done = Raised(bite.Event().OnAfterPoppedFromStack);
    bite.Initialize(sharkView);
    return done;
}

Engine::Task<std::shared_ptr<UserSharkData>> HomePresenter::TutorialSharkShop() {
    TutorialSharkShopDialog& shop =
        Opened(PushCanvasTemplate<TutorialSharkShopDialog>(ResourcePath::UI::TUTORIAL_SHARK_SHOP), "the shark shop");
    shop.Initialize();
    Engine::Task<std::shared_ptr<UserSharkData>> bought;
    shop.OnSharkAdded = {this,
                         [bought](const std::shared_ptr<UserSharkData>& shark) mutable { bought.Complete(shark); }};
    return bought;
}

Engine::Task<> HomePresenter::TutorialNaming(const std::shared_ptr<UserSharkData>& sharkData) {
    NameInputDialog& naming =
        Opened(PushCanvasTemplate<NameInputDialog>(ResourcePath::UI::NAME_INPUT_DIALOG), "the naming");
    naming.Initialize(sharkData->Name());
    // Closed without OK, the shark keeps its species' name.
    naming.OnResult.Add({this, [sharkData](const std::string& name) { sharkData->UpdateName(name); }});
    return Closed(&naming);
}

Engine::Task<> HomePresenter::TutorialFeedShop() {
    TutorialFeedShopDialog& shop =
        Opened(PushCanvasTemplate<TutorialFeedShopDialog>(ResourcePath::UI::TUTORIAL_FEED_SHOP), "the feed shop");
    Engine::Task<> done = Raised(shop.OnFishAdded);
    shop.Initialize();
    return done;
}

Engine::Task<> HomePresenter::TutorialPointGift() {
    // The dialog credits the points itself, and the HUD counts them up.
    RewardDialog& gift =
        Opened(PushCanvasTemplate<RewardDialog>(RewardDialog::GetTemplatePath(ItemType::Coin)), "the starting gift");
    gift.Initialize(ItemType::Coin, 0, Constants::GameParams::TUTORIAL_POINT);
    return Closed(&gift);
}

} // namespace Vantor
