#pragma once

namespace Engine {
class Object;
}

namespace Vantor {

class HomeView;

/// The Home scene's head-up display, as a canvas of its own under `scene`: the points and the fish gauge on top, a row
/// of round buttons along the bottom above the banner, and the fader over all of it.
HomeView& AddHud(Engine::Object& scene);

} // namespace Vantor
