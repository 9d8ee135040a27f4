/*
 * Runs the close-up of one shark and decides what a tap on it does. Initialize and the step to the
 * next shark both go through SetShark, which points the labels, the focus camera and the screen
 * input at the shark. The screen input reports a tap that hit it, and OnClickShark answers with
 * the bite window or with the shark's own reaction. After a bite the presenter restores the music
 * and closes the screen. A handler on the view's OnClosed doubles as the sign that the screen is
 * still open.
 */
#include "home/focus/SharkFocusPresenter.h"

#include "ads/AdManager.h"
#include "data/user/UserData.h"
#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "engine/render/Camera.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Lottery.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/text/Label.h"
#include "home/focus/BittenWindow.h"
#include "home/focus/NameInputDialog.h"
#include "home/focus/SharkFocusScreenInput.h"
#include "home/focus/SharkFocusView.h"
#include "home/share/ShareToSnsDialog.h"
#include "platform/TimeProvider.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkState.h"
#include "world/SharkView.h"

#include <glm/geometric.hpp>

namespace Vantor {
namespace {

/// The cosine of the widest angle between the shark's heading and the way to the camera at which it can bite.
constexpr float FACING_COSINE = 0.707f;
constexpr float LEAST_LENGTH = 0.00001f;

// Normalizing a zero vector would give NaN, which compares false with FACING_COSINE, so the facing
// test would let the bite through. A zero result instead makes the dot product 0, which is no
// bite.
Engine::Vec2 FlatDirection(float x, float z) {
    const Engine::Vec2 flat(x, z);
    return glm::length(flat) > LEAST_LENGTH ? glm::normalize(flat) : Engine::Vec2(0);
}

} // namespace

SharkFocusPresenter::SharkFocusPresenter(const Wiring& wiring)
    : _screenInput(wiring.screenInput), _view(wiring.view), _sharkBitePercentage(wiring.sharkBitePercentage) {}

void SharkFocusPresenter::Initialize(SharkView& sharkView) {
    SetShark(sharkView);
    _view.OnClosed.Add({this, &SharkFocusPresenter::Close});
    _view.OnNameClicked.Add({this, &SharkFocusPresenter::OnNameChange});
    _view.OnCameraClicked.Add({this, &SharkFocusPresenter::OnCameraButton});
    // Stepping on needs a second shark in the area. Without one, the next button is turned off and
    // its signal gets no handler.
    if (UserData::Instance().GetCurrentArea()->Sharks().size() < 2) {
        _view.UpdateNextButton(false);
        return;
    }
    _view.UpdateNextButton(true);
    _view.OnNextShark.Add({this, &SharkFocusPresenter::OnNextShark});
}

// Runs again for each shark that the player steps to, so it must replace everything that belongs
// to the one before.
void SharkFocusPresenter::SetShark(SharkView& sharkView) {
    _sharkView = sharkView;
    _sharkData = sharkView.SharkData();
    const UnixTime now = TimeProvider::UnixTimeNow();
    _view.SharkName().SetText(_sharkData->Name());
    // Weight and size are worked out for this one moment. Nothing here refreshes them while the
    // same shark stays in focus.
    const auto [weight, size] = _sharkData->CalcCurrentWeightAndSize(now);
    _view.UpdateWeight(weight);
    _view.UpdateSize(size);

    // The camera is activated first because the screen input orbits the one that this call
    // returns.
    Engine::VirtualCamera& camera = GameService::CameraController().ActivateFocusCamera(sharkView.LookTarget());
    _screenInput.Initialize(sharkView, camera);
    _screenInput.OnClicked.Set({this, &SharkFocusPresenter::OnClickShark});
}

void SharkFocusPresenter::Close() {
    // Initialize gave OnClosed its handler and the lines below take it away, so a second call
    // stops here. OnClickShark turns late taps away by the same test.
    if (!_view.OnClosed.IsSet())
        return;
    GameService::CameraController().ActivateDefaultCamera();
    _view.OnClosed.Clear();
    _view.OnNameClicked.Clear();
    RemoveFromStack();
}

void SharkFocusPresenter::OnNameChange() {
    auto* dialog = PushCanvasTemplate<NameInputDialog>(ResourcePath::UI::NAME_INPUT_DIALOG);
    if (!dialog)
        return;
    dialog->Initialize(_sharkData->Name());
    // Runs only on OK: leaving the dialog in another way changes neither the data nor the save.
    // The label is set by hand, as otherwise it would keep the old name until the next SetShark.
    dialog->OnResult.Add({this, [this](const std::string& name) {
                              _sharkData->UpdateName(name);
                              UserData::Instance().Save(false);
                              _view.SharkName().SetText(name);
                          }});
}

void SharkFocusPresenter::OnCameraButton() {
    if (auto* dialog = PushCanvasTemplate<ShareToSnsDialog>(ResourcePath::UI::SHARE_TO_SNS_WINDOW))
        dialog->Initialize(GameService::CameraController().WorldCamera());
}

void SharkFocusPresenter::OnNextShark() {
    const auto next = UserData::Instance().GetCurrentArea()->GetNextShark(_sharkData);
    if (!next)
        return;
    // A next shark without a view is passed over without a change: the focus stays on the present
    // one.
    if (SharkView* view = GameService::SharkManager().FindShark(*next))
        SetShark(*view);
}

void SharkFocusPresenter::OnClickShark() {
    // A tap that arrives while another screen lies over this one, such as a second finger's just as a bite starts,
    // was not meant for the shark.
    if (!_view.OnClosed.IsSet() || !IsOnTop() || !_sharkView)
        return;
    // The bite goes first. If it does not start, for whatever reason, the tap still gets the
    // shark's ordinary reaction.
    if (PlaySharkBiteAnimationIfNeeded())
        return;
    _sharkView->OnTouched();
}

bool SharkFocusPresenter::PlaySharkBiteAnimationIfNeeded() {
    SharkView& shark = *_sharkView;
    if (!shark.CanBiteCamera() || !UserData::Instance().Setting().CanSharkBite())
        return false;
    const Engine::Vec3 camera = GameService::CameraController().WorldCamera().Transform().Position();
    const Engine::Vec3 position = shark.Transform().Position();
    // From 100 percent up there is no draw at all. Below that, a lost draw ends the attempt before
    // the facing is looked at.
    if (_sharkBitePercentage <= 99 && !LotteryUtil::Draw(_sharkBitePercentage))
        return false;
    const Engine::Vec3 forward = shark.Transform().Forward();
    const Engine::Vec2 toCamera = FlatDirection(camera.x - position.x, camera.z - position.z);
    // Height is left out, so only the compass directions are compared. For a shark heading along
    // (0, 1), a camera at (3, 3) from it gives about 0.7071 and passes, while one at (4, 3) gives
    // 0.6 and fails. A camera straight above gives 0 and fails too.
    if (glm::dot(toCamera, FlatDirection(forward.x, forward.z)) < FACING_COSINE)
        return false;

    _view.HideUI();
    auto* bite = PushCanvasTemplate<BittenWindow>(ResourcePath::UI::SHARK_BITE_DIALOG);
    if (!bite)
        return false;
    // Subscribed before Initialize, because a bite window that has already opened removes itself
    // from the stack within that call, and its end could be missed.
    bite->Event().OnAfterPoppedFromStack.Add({this, &SharkFocusPresenter::OnSharkBiteFinished});
    bite->Initialize(shark);
    return true;
}

void SharkFocusPresenter::OnSharkBiteFinished() {
    using ResourcePath::Audio::BGM_LIST;
    // Unsigned, so that any number in a save names a track.
    const auto track = static_cast<unsigned>(UserData::Instance().Setting().BgmIndex());
    // The bite replaced the music, so the player's chosen track is started again. The remainder
    // keeps the index inside the list: with five tracks, 7 would play the one at 2.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(BGM_LIST[track % BGM_LIST.size()]);
    Close();
    // The timer is bound to the ad manager and not to this presenter, which has been closed by the
    // time the second is over.
    if (AdManager* ads = AdManager::Instance())
        Engine::Timer::After(1, Engine::TimeMode::Unscaled, {ads, [ads] { ads->ShowInterstitialIfNeeded(100); }});
}

// Compares the stack's top canvas with the one on this presenter's own object. Without a stack the
// answer is no.
bool SharkFocusPresenter::IsOnTop() const {
    const Vantor::CanvasStack* stack = CanvasStack();
    return stack && stack->TopCanvas() == &Object().Get<StackableCanvas>();
}

} // namespace Vantor
