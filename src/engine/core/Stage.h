#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// Owns every object, and calls the hooks of their components as the frame goes by.
class Stage : public Service<Stage> {
public:
    Stage();
    ~Stage();

    /// The top of the current scene. Loading another scene destroys it and everything below it.
    static Object& SceneRoot();
    /// The parent of the objects that are kept across scenes.
    static Object& KeptRoot();
    /// Above both.
    static Object& Root();

private:
    friend class Component;
    friend class Object;
    friend class Runtime;
    friend class Scenes;

    void QueueStart(Component& component);
    void QueueDestroy(Object& object);

    void StartNewComponents();
    void CallStarted(Component::FrameHook hook);
    void CallPause(bool paused);
    void DestroyQueued();
    void DestroyNow(Object& object);
    void ReplaceScene(std::unique_ptr<Object> scene);

    Object _root{"Root"};
    Object& _keptRoot = _root.AddChild("Kept");
    Object* _sceneRoot = &_root.AddChild("Empty");
    std::vector<Ref<Component>> _awaitingStart;
    /// Of each frame hook, the started components that override it, in execution order.
    std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(Component::FrameHook::Count)> _started;
    std::vector<Ref<Object>> _awaitingDestroy;
};

} // namespace Engine
