#pragma once

#include "framework/ui/dialogs/DialogBoxBase.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {
class Camera;
class RawImage;
class Texture;
} // namespace Engine

namespace Vantor {

class InputBlocker;
class SafeButton;

/// Shows a picture of the tank, and hands it to the device's share sheet as a JPEG file, which lives only as long as
/// the dialog.
class ShareToSnsDialog final : public DialogBoxBase {
public:
    static constexpr std::string_view IMAGE_FILE_NAME = "__igkkaruvlahllgalkhrbgk__.jpg";
    static constexpr int JPEG_QUALITY = 75;

    struct Wiring {
        /// Shows the picture; its width follows the screen's shape.
        Engine::RawImage& image;
        SafeButton& closeButton;
        SafeButton& shareButton;
        InputBlocker& blocker;
    };

    ShareToSnsDialog(const DialogBoxBase::Wiring& dialog, const Wiring& wiring);

    /// In the app's persistent data folder.
    static std::filesystem::path TemporalImagePath();

    void Initialize(Engine::Camera& camera);
    /// Later cameras draw over earlier ones.
    void Initialize(std::span<Engine::Camera* const> cameras);
    void Close() { RemoveFromStack(); }
    void OnReceiveBackKeyEvent() override { Close(); }

private:
    void OnShare();
    /// False when there is no picture or it could not be written.
    bool SaveImageToTemporalPathIfNeeded();
    void OnCanvasEventCloseAnimationFinished() override;
    void DestroyCapturedTexture();
    void DeleteTemporalImage();
    void ShowError();

    Engine::RawImage& _image;
    SafeButton& _closeButton;
    SafeButton& _shareButton;
    InputBlocker& _blocker;
    std::shared_ptr<Engine::Texture> _capturedTexture;
    bool _isImageSaved = false;
};

} // namespace Vantor
