/*
 * Keeps the object tree and takes its components through starting, frame hooks and destruction.
 * New components wait in `_awaitingStart` until `StartNewComponents` files them in `_started`, one
 * sorted list for each frame hook, and runs `OnStart`; `CallStarted` walks those lists.
 * Destruction is queued as well, so that a hook can ask for either without changing a list under
 * that walk.
 */
#include "engine/core/Stage.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Stage::Stage() {
    _root.JoinScene();
}

Stage::~Stage() {
    // The scene goes first, because its hooks rely on the kept objects.
    _sceneRoot->LeaveScene();
    _keptRoot.LeaveScene();
}

Object& Stage::SceneRoot() {
    return *Current()._sceneRoot;
}

Object& Stage::KeptRoot() {
    return Current()._keptRoot;
}

Object& Stage::Root() {
    return Current()._root;
}

void Stage::QueueStart(Component& component) {
    _awaitingStart.emplace_back(component);
}

void Stage::QueueDestroy(Object& object) {
    // The scene root and the kept root both hang from `_root`, which itself has no parent.
    if (!object._parent || object._parent == &_root)
        throw std::logic_error("A root cannot be destroyed");
    _awaitingDestroy.emplace_back(object);
}

void Stage::StartNewComponents() {
    const auto order = [](const Ref<Component>& component) { return component->_executionOrder; };

    // A component that starts may make more.
    while (!_awaitingStart.empty()) {
        // What `OnStart` queues goes into the next round, so execution order holds within a round
        // only.
        std::vector<Ref<Component>> due = std::exchange(_awaitingStart, {});
        // `order` dereferences its argument, so dead references must go before the sort.
        std::erase_if(due, [](const auto& component) { return !component; });
        std::ranges::stable_sort(due, {}, order);

        for (const Ref<Component>& component : due) {
            if (!component->IsActive()) {
                component->_phase = Component::Phase::Created; // It is queued again when it is next active.
                continue;
            }
            component->_phase = Component::Phase::Started;
            for (std::size_t hook = 0; hook < _started.size(); ++hook)
                if (component->_frameHooks & Component::Bit(static_cast<Component::FrameHook>(hook))) {
                    // Goes in after its equals: an order of 5 put into 0, 5, 10 lands just before
                    // the 10, so ties keep the order of starting.
                    std::vector<Ref<Component>>& hooked = _started[hook];
                    hooked.insert(std::ranges::upper_bound(hooked, order(component), {}, order), component);
                }
            Errors::Guard([&] { component->OnStart(); });
        }
    }
}

void Stage::CallStarted(Component::FrameHook hook) {
    // Indexed by `FrameHook`, so the entries must follow the order of that enum.
    static constexpr std::array<void (Component::*)(), std::tuple_size_v<decltype(_started)>> HOOKS{
        &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(hook);
    for (const Ref<Component>& started : _started[index]) {
        Component& component = *started;
        if (component._wasToldActive)
            Errors::Guard([&] { (component.*HOOKS[index])(); });
    }
}

void Stage::CallPause(bool paused) {
    for (Component* component : _root.ComponentsInExecutionOrder())
        if (component->IsActive())
            Errors::Guard([&] { component->OnPause(paused); });
}

// An object that was queued twice, or that went with its parent, is null by its later turn and is
// skipped.
void Stage::DestroyQueued() {
    // By index, because a destruction hook may destroy more.
    for (std::size_t i = 0; i < _awaitingDestroy.size(); ++i)
        if (Object* object = _awaitingDestroy[i].Get())
            DestroyNow(*object);
    _awaitingDestroy.clear();
}

void Stage::DestroyNow(Object& object) {
    object.LeaveScene();
    // The sweep below relies on the object's references being null after this. `CallStarted` and
    // the sorted insertion dereference the entries unchecked, so none may stay behind.
    object.Detach();
    for (std::vector<Ref<Component>>& hooked : _started)
        std::erase_if(hooked, [](const auto& component) { return !component; });
}

void Stage::ReplaceScene(std::unique_ptr<Object> scene) {
    DestroyNow(*_sceneRoot);
    // Set before `Adopt`, which runs the creation hooks: they may ask for `SceneRoot`.
    _sceneRoot = scene.get();
    _root.Adopt(std::move(scene));
}

} // namespace Engine
