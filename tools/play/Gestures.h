#pragma once

#include "play/Player.h"

#include <string>
#include <string_view>

// What a player does. Each sends real input and runs the frames that it takes to arrive. Points are screen pixels
// from the lower left.
namespace Play {

void Touch(Player& player, Engine::Vec2 point);
/// In a fifth of a second, letting go while still moving.
void Drag(Player& player, Engine::Vec2 from, Engine::Vec2 to);
/// Around the middle of the screen; positive spreads the fingers.
void Pinch(Player& player, float pixels);
void Back(Player& player);

/// Touches an object by name (see `FindTouchPoint`) and waits for the game to react.
void Tap(Player& player, std::string_view name, int index);

// These two throw when no field has the focus.
void Type(Player& player, std::string text);
void Erase(Player& player);

/// Runs until the game rests on that screen or scene. Throws when it has not after a minute.
void RunUntil(Player& player, std::string_view name);

} // namespace Play
