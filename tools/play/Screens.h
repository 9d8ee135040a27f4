#pragma once

#include "framework/ui/stack/CanvasStack.h"

#include <string>
#include <string_view>
#include <vector>

// What a player would see of the game's screens.
namespace Play {

/// Null in a scene without one.
Vantor::CanvasStack* FindStack();

/// The names of their templates, bottom first.
std::vector<std::string> OpenScreens();

/// The name of the top screen or, with none open, of the scene; empty while anything opens, closes or loads.
std::string RestingOn();

/// With spaces for their line breaks.
std::vector<std::string> VisibleTexts();

/// Where to touch the active object of that name, the `index`th from the top, in the top screen or else in the scene.
/// Throws when there is none, it is off the screen, or something else would get the touch.
Engine::Vec2 FindTouchPoint(std::string_view name, int index);

} // namespace Play
