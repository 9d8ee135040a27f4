#include "home/share/ScreenCapture.h"

#include "engine/render/Capture.h"

namespace Vantor::ScreenCapture {

std::shared_ptr<Engine::Texture> Capture(std::span<Engine::Camera* const> cameras) {
    return std::make_shared<Engine::Texture>(Engine::CaptureCameras(cameras));
}

Engine::Bytes CaptureToJpeg(std::span<Engine::Camera* const> cameras, int quality) {
    return Engine::CaptureCameras(cameras).EncodeJpeg(quality);
}

} // namespace Vantor::ScreenCapture
