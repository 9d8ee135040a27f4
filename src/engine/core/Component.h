#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <type_traits>

namespace Engine {

class Object;
class Transform;

/// A piece of behaviour on an object, made with `Object::Add`. Its constructor only stores what it is given: the
/// object, and the rest of the tree, can be reached from `OnCreate` on.
class Component : public Tracked {
public:
    /// Hooks run in ascending order of this, which a derived class may declare anew; ties go by order of creation.
    static constexpr int EXECUTION_ORDER = 0;

    Engine::Object& Object() const { return *_object; }
    Engine::Transform& Transform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active along with all its parents.
    bool IsActive() const;

    /// Runs `routine` up to its first wait, then on later frames until the component stops being active.
    /// On a component that is not active, none of it runs.
    Handle StartRoutine(Routine routine);

protected:
    /// Once, when the tree joins the scene, whether or not the component is active.
    virtual void OnCreate() {}
    /// Each time it becomes active; the first time, after every `OnCreate` of the tree.
    virtual void OnEnable() {}
    /// Once while active, before its first update and after the code that made it has returned.
    virtual void OnStart() {}
    /// Before each physics step of `Time::FIXED_DELTA`.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After the frame's updates and routines: for what follows them, such as animation and cameras.
    virtual void OnLateUpdate() {}
    /// The application goes to the background (and may never come back), or returns from it.
    virtual void OnPause(bool /*paused*/) {}
    /// Each time it stops being active. Its routines have ended.
    virtual void OnDisable() {}
    /// Once, after every `OnDisable` of the tree, whose components all still exist.
    virtual void OnDestroy() {}

private:
    friend class Engine::Object;
    friend class Runtime;
    friend class Stage;

    enum class Phase { Building, Created, AwaitingStart, Started, Destroyed };

    /// The hooks that run in every frame. A component is called in one only when its class overrides it, so that the
    /// many that override none, such as those of the UI, cost the frame nothing.
    enum class FrameHook { FixedUpdate, Update, LateUpdate, Count };

    /// One bit a `FrameHook` that `T` overrides. Named through `T`, a hook that it inherits from here has this class's
    /// type; one that it or a class between declares anew has another type, or is out of reach from here.
    template <class T>
    static constexpr unsigned FrameHooksOf() {
        using Hook = void (Component::*)();
        constexpr bool fixedUpdate = !requires {
            requires std::is_same_v<decltype(&T::OnFixedUpdate), Hook>;
        };
        constexpr bool update = !requires {
            requires std::is_same_v<decltype(&T::OnUpdate), Hook>;
        };
        constexpr bool lateUpdate = !requires {
            requires std::is_same_v<decltype(&T::OnLateUpdate), Hook>;
        };
        return (fixedUpdate ? Bit(FrameHook::FixedUpdate) : 0) | (update ? Bit(FrameHook::Update) : 0) |
               (lateUpdate ? Bit(FrameHook::LateUpdate) : 0);
    }
    static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<unsigned>(hook); }

    /// One address for each class, by which a search for a final class knows its components without a cast.
    template <class T>
    static constexpr char CLASS_MARK = 0;

    void Create();
    /// Calls `OnEnable` or `OnDisable` when the component has not yet been told of a change.
    void SyncActive();
    void Destroy();

    Engine::Object* _object = nullptr;
    HandleGroup _routines;
    int _executionOrder = EXECUTION_ORDER;
    unsigned _frameHooks = 0;
    /// The `CLASS_MARK` of the class that it was made as.
    const char* _class = nullptr;
    Phase _phase = Phase::Building;
    bool _isEnabled = true;
    bool _wasToldActive = false;
};

} // namespace Engine
