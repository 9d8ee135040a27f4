#pragma once

#include "engine/ui/Sprite.h"

#include <memory>

namespace Vantor::ShopIcons {

/// A sprite "shark_icon_{type}" for each species: its model seen from the side, cut out of the water. Drawn when it
/// is first asked for, and kept for the run. Needs the GL context.
std::shared_ptr<const Engine::SpriteAtlas> SharkIconAtlas();

} // namespace Vantor::ShopIcons
