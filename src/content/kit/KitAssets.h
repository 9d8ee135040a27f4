#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"
#include "framework/ui/widgets/UiSounds.h"

#include <memory>
#include <string_view>

/// The sprites, fonts and sounds that every screen shares.
namespace Vantor::KitAssets {

void Register();

/// By its path below assets/sprites, such as "icons/close". Throws when there is none.
std::shared_ptr<const Engine::Sprite> Sprite(std::string_view name);
/// The default font, whose fallback follows the language.
std::shared_ptr<Engine::Font> Font();

std::shared_ptr<const DialogSoundSetting> DialogSounds();
std::shared_ptr<const ButtonSoundSetting> ButtonSounds();

} // namespace Vantor::KitAssets
