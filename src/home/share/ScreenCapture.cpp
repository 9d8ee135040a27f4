#include "home/share/ScreenCapture.h"

#include "engine/render/Capture.h"
#include "engine/services/Device.h"

namespace Vantor::ScreenCapture {
namespace {

/// Enough for smooth edges; a picture to keep deserves them at any quality.
constexpr int SAMPLES = 4;

Engine::Bitmap ScreenPicture(std::span<Engine::Camera* const> cameras) {
    return Engine::CaptureCameras(cameras, {.size = Engine::Device::Current().Resolution(), .samples = SAMPLES});
}

} // namespace

std::shared_ptr<Engine::Texture> Capture(std::span<Engine::Camera* const> cameras) {
    return std::make_shared<Engine::Texture>(ScreenPicture(cameras));
}

Engine::Bytes CaptureToJpeg(std::span<Engine::Camera* const> cameras, int quality) {
    return ScreenPicture(cameras).EncodeJpeg(quality);
}

} // namespace Vantor::ScreenCapture
