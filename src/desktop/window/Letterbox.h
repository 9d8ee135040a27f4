#pragma once

#include "engine/render/RenderTarget.h"

namespace Desktop {

/// The largest centred part of `surface` that has the proportions of `picture`.
Engine::Viewport Letterbox(Engine::Size picture, Engine::Size surface);

/// The largest 9:16 window that leaves room for its frame on a display with that much free space.
Engine::Size PortraitSizeFor(Engine::Size display);

} // namespace Desktop
