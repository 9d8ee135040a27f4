#include "home/share/ScreenCapture.h"

#include "engine/render/Capture.h"
#include "engine/services/Device.h"

namespace Vantor::ScreenCapture {
namespace {

/// One sample a pixel: a software renderer takes five times as long over a picture of more, too long for the frame
/// in which the share screen opens.
Engine::Bitmap ScreenPicture(std::span<Engine::Camera* const> cameras) {
    return Engine::CaptureCameras(cameras, {.size = Engine::Device::Current().Resolution()});
}

} // namespace

std::shared_ptr<Engine::Texture> Capture(std::span<Engine::Camera* const> cameras) {
    // Shown at about its own size, so without the smaller copies.
    return std::make_shared<Engine::Texture>(ScreenPicture(cameras), Engine::TextureOptions{.shrinks = false});
}

Engine::Bytes CaptureToJpeg(std::span<Engine::Camera* const> cameras, int quality) {
    return ScreenPicture(cameras).EncodeJpeg(quality);
}

} // namespace Vantor::ScreenCapture
