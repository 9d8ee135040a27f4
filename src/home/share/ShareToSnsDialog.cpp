#include "home/share/ShareToSnsDialog.h"

#include "engine/core/Object.h"
#include "engine/io/File.h"
#include "engine/render/Texture.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "framework/core/Providers.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/input/SafeButton.h"
#include "home/share/ScreenCapture.h"
#include "platform/PlatformUtil.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace Vantor {

ShareToSnsDialog::ShareToSnsDialog(const DialogBoxBase::Wiring& dialog, const Wiring& wiring)
    : DialogBoxBase(dialog), _image(wiring.image), _closeButton(wiring.closeButton), _shareButton(wiring.shareButton),
      _blocker(wiring.blocker) {}

std::filesystem::path ShareToSnsDialog::TemporalImagePath() {
    return Engine::Application::Current().PersistentDataPath() / IMAGE_FILE_NAME;
}

void ShareToSnsDialog::Initialize(Engine::Camera& camera) {
    const std::array<Engine::Camera*, 1> cameras{&camera};
    Initialize(cameras);
}

void ShareToSnsDialog::Initialize(std::span<Engine::Camera* const> cameras) {
    _capturedTexture = ScreenCapture::Capture(cameras);
    _image.SetTexture(_capturedTexture);

    // The preview keeps the screen's shape within the room that the template gave it.
    const Engine::Size size = _capturedTexture->Picture().size;
    Engine::Placement& placement = _image.RectTransform().Placement();
    const Engine::Vec2 room = placement.offsetMax - placement.offsetMin;
    if (size.width > 0 && size.height > 0 && room.x > 0 && room.y > 0) {
        const float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
        const Engine::Vec2 shown =
            aspect > room.x / room.y ? Engine::Vec2(room.x, room.x / aspect) : Engine::Vec2(room.y * aspect, room.y);
        placement = Engine::Placement::At({0.5f, 0.5f}, shown);
    }

    _closeButton.OnClicked.Set({this, &ShareToSnsDialog::Close});
    _blocker.OnClicked.Set({this, &ShareToSnsDialog::Close});
    _shareButton.OnClicked.Set({this, &ShareToSnsDialog::OnShare});
}

void ShareToSnsDialog::OnShare() {
    // Nothing is shared without its picture: the player would send a message with nothing in it.
    if (!SaveImageToTemporalPathIfNeeded()) {
        ShowError();
        return;
    }
    try {
        PlatformUtil::ShareImage(TextProvider::Find("share_image_body"), TemporalImagePath().string(),
                                 TextProvider::Find("share_image_permission"));
    } catch (const std::exception&) {
        // Such as a share sheet that could not keep its copy: the player is told, and may try again.
        ShowError();
    }
}

bool ShareToSnsDialog::SaveImageToTemporalPathIfNeeded() {
    if (_isImageSaved)
        return true;
    if (!_capturedTexture)
        return false;
    try {
        Engine::File::Write(TemporalImagePath(), _capturedTexture->Picture().EncodeJpeg(JPEG_QUALITY));
        _isImageSaved = true;
    } catch (const std::exception&) {
        // The error box tells the player. What part of the picture got through would hold on to the room that a
        // full disk has left for the save; anything else in its place is not the game's to delete.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(TemporalImagePath(), ignored))
            std::filesystem::remove(TemporalImagePath(), ignored);
    }
    return _isImageSaved;
}

void ShareToSnsDialog::ShowError() {
    CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), "ui_share_failed_title", "ui_share_failed_body", {});
}

void ShareToSnsDialog::OnCanvasEventCloseAnimationFinished() {
    DestroyCapturedTexture();
    DeleteTemporalImage();
}

void ShareToSnsDialog::DestroyCapturedTexture() {
    _image.SetTexture(nullptr);
    _capturedTexture.reset();
}

void ShareToSnsDialog::DeleteTemporalImage() {
    if (!_isImageSaved)
        return;
    std::error_code error;
    std::filesystem::remove(TemporalImagePath(), error);
    if (!error)
        _isImageSaved = false;
}

} // namespace Vantor
