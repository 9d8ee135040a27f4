#include "home/focus/BittenWindow.h"

#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkMouth.h"
#include "world/SharkView.h"

namespace Vantor {

void BittenPresenter::Initialize(SharkView& sharkView) {
    _sharkView = sharkView;
    sharkView.ChangeBiteCameraState();
    CameraController& cameras = GameService::CameraController();
    Engine::VirtualCamera& bitten =
        cameras.ActivateBittenCamera(sharkView.BiteCameraParent(), sharkView.Mouth().Transform());
    bitten.SetFieldOfView(BITE_FIELD_OF_VIEW);
    bitten.SetBlendInSeconds(BITE_SWOOP_SECONDS);
    // A young shark's jaws come within a few centimetres of the lens.
    Engine::Camera& lens = cameras.WorldCamera();
    if (!_nearPlane)
        _nearPlane = lens.NearPlane();
    lens.SetNearPlane(BITE_NEAR_PLANE);
    cameras.ApplyCameraImpulse();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayBGM(ResourcePath::Audio::BGM_SHARK_BITE);
        audio->PlaySE(ResourcePath::Audio::SE_SHARK_BITE);
    }
    if (_isOpened)
        OnCanvasEventOpenAnimationFinished();
}

void BittenPresenter::OnCanvasEventAfterPoppedFromStack() {
    if (_nearPlane)
        GameService::CameraController().WorldCamera().SetNearPlane(*_nearPlane);
}

void BittenPresenter::OnCanvasEventOpenAnimationFinished() {
    // A window without an animation has opened within its push, before its opener could hand it the shark.
    _isOpened = true;
    if (!_sharkView)
        return;
    GameService::CameraController().ReleaseBittenCamera();
    _sharkView->ChangeWanderState();
    RemoveFromStack();
}

} // namespace Vantor
