#pragma once

#include "engine/core/Task.h"
#include "framework/core/DateTime.h"
#include "framework/ui/scene/ScenePresenter.h"

#include <memory>

namespace Engine {
class Camera;
}

namespace Vantor {

class HomeScreenInput;
class HomeView;
class SharkView;
class StackableCanvas;
class TutorialDialog;
class TutorialGuide;
class UserSharkData;

/// The root logic of "Home", the game's one scene: it builds the tank, fills the HUD, walks the launch chain of
/// notices and wires each HUD button to the screen it opens. Nothing in it runs per frame.
///
/// Its parts live in files of their own: the start sequence and the launch chain in HomePresenter.cpp, the HUD
/// handlers in HomePresenterHud.cpp, the first run's tutorial in HomePresenterTutorial.cpp.
class HomePresenter final : public ScenePresenter {
public:
    struct Wiring {
        ScenePresenter::Wiring scene;
        HomeView& view;
        /// Renders the tank; the tank input casts its taps from it.
        Engine::Camera& worldCamera;
        HomeScreenInput& screenInput;
    };

    explicit HomePresenter(const Wiring& wiring);

    HomeView& View() const { return _view; }
    HomeScreenInput& ScreenInput() const { return _screenInput; }
    Engine::Camera& WorldCamera() const { return _worldCamera; }

    /// Fills the HUD and the tank input from the save, as of `currentUnixTime`.
    void InitializeView(UnixTime currentUnixTime);
    /// Wires the HUD buttons and the shark tap, replacing what was wired before. Until then they do nothing.
    void RegisterViewEvent();
    void PlayBGM();
    /// The gauge and the school as the current area's fish supply is at `currentUnixTime`.
    void UpdateFish(UnixTime currentUnixTime, bool withAnimation);
    /// The plankton cloud as the current area's plankton is at `currentUnixTime`.
    void UpdatePlankton(UnixTime currentUnixTime);
    void RequestAppTrackingIfNeeded();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    /// The back key with no screen open: the quit question.
    void OnBack() override;

    // The launch chain: each screen that it opens walks it on when it is done, until nothing is due.
    void OpenLaunchDialogIfNeeded();
    bool OpenLatestAppDialogIfNeeded();
    void OpenDeadUnitsDialog(int deadCount);
    bool OpenPointRewardIfNeeded();
    /// Once a run: that the game cannot save, and why.
    void TellSaveFailure();

    Engine::Routine AppTrackingRoutine();

    // HUD handlers. Each opens its screen only while no screen is open, but for the settings and the camera, which
    // open on top of whatever is open.
    void OnConfigButton();
    void OnCameraButton();
    void OpenSharkShopDialog();
    void OnNewSharkAdded(const std::shared_ptr<UserSharkData>& sharkData);
    void OpenFeedShopDialog();
    void OpenVideoReward();
    void OnOpenAreaSelect();
    void OnSharkClicked(SharkView& sharkView);

    // The tutorial: stage A in the open sea up to the bite, then, after a reload of the scene, stage B in the first
    // area up to the first save. Each stage is a routine that lists its steps.
    void OpenTutorial();
    void OpenTutorialFirstMessage();
    void OnTutorialTransitionToArea0();
    Engine::Routine TutorialStageA();
    Engine::Routine TutorialStageB();
    /// The first megalodon, which the camera closes in on; null when the tank has none.
    SharkView* OpenTutorialFocusShark();
    void ShowTutorialShark(const std::shared_ptr<UserSharkData>& sharkData);
    void OpenTutorialFeedShop();
    void OnTutorialFinished();
    TutorialDialog* CreateTutorialDialog(int tutorialFlag, int id);
    TutorialGuide* CreateTutorialGuide(int tutorialFlag, int id);

    // Steps of the tutorial's routines: each completes when what it opened or started is done.
    Engine::Task<> TutorialMessage(int tutorialFlag, int id);
    /// As soon as the guide has been pressed, or when it has finished closing.
    Engine::Task<> TutorialGuidePressed(int tutorialFlag, int id, bool waitForClose);
    Engine::Task<> TutorialRotation(float addPolarRadian, float addElevationRadian, float duration);
    Engine::Task<> TutorialFieldOfView(float targetFov, float duration);
    Engine::Task<> TutorialBite(SharkView& sharkView);
    Engine::Task<std::shared_ptr<UserSharkData>> TutorialSharkShop();
    Engine::Task<> TutorialNaming(const std::shared_ptr<UserSharkData>& sharkData);
    Engine::Task<> TutorialFeedShop();
    Engine::Task<> TutorialPointGift();
    Engine::Task<> Raised(Engine::Signal<>& signal);
    Engine::Task<> Closed(StackableCanvas* screen);

    /// Whether the newer-version notice may still be shown in this process. It outlives the scene.
    static inline bool s_needCheckAppVersion = true;

    Engine::Handle _appTrackingRoutine;
    HomeView& _view;
    Engine::Camera& _worldCamera;
    HomeScreenInput& _screenInput;
    /// The point counter's subscription.
    Engine::HandleGroup _disposable;
};

} // namespace Vantor
