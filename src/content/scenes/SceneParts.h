#pragma once

#include "content/kit/Elements.h"
#include "framework/ui/scene/ScenePresenter.h"

namespace Vantor {

/// Makes `object` a canvas that covers the screen, in the units of the reference screen.
void MakeRootCanvas(Engine::Object& object, int sortingOrder);

/// What a scene needs in order to show screens and take input: an event system, a back key and a canvas stack.
ScenePresenter::Wiring AddScreenStack(Engine::Object& scene);

/// Open water, lit from above, with a few rising bubbles. It fills `parent`.
void AddOpenWater(Engine::Object& parent);

/// The game's shark, swimming on the spot a little above the middle of `parent`, with the game's name under it.
void AddEmblem(Engine::Object& parent);

} // namespace Vantor
