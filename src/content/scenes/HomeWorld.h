#pragma once

namespace Engine {
class Object;
}

namespace Vantor {

/// The Home scene's world: the camera rig, the background, the feed, the shark managers and the `GameService` that
/// ties them together. The area and its sharks are built later, when Home starts.
void AddHomeWorld(Engine::Object& scene);

} // namespace Vantor
