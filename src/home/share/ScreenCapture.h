#pragma once

#include "engine/io/Bytes.h"
#include "engine/render/Texture.h"

#include <memory>
#include <span>

namespace Engine {
class Camera;
}

/// Pictures of what cameras see, without the screens over them.
namespace Vantor::ScreenCapture {

/// One picture of the screen's size, the cameras drawn in order, each over the one before.
std::shared_ptr<Engine::Texture> Capture(std::span<Engine::Camera* const> cameras);
/// The same, as a JPEG file's content; `quality` runs from 1 to 100.
Engine::Bytes CaptureToJpeg(std::span<Engine::Camera* const> cameras, int quality);

} // namespace Vantor::ScreenCapture
