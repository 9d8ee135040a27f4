#pragma once

#include <memory>
#include <stdexcept>

namespace Engine {

/// Base of anything that a `Ref` can point at or that can own a callback: every object and every component.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A weak handle that reads as null once its target has been destroyed. Use one for whatever lives in another tree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : _target(&target), _life(static_cast<const Tracked&>(target)._life) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws when the target is gone.
    T& operator*() const {
        if (_life.expired())
            throw std::logic_error("Used a reference to something that was destroyed or never set");
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

/// Whom a callback, timer or routine works for. The work ends when its owner is destroyed.
class Owner {
public:
    Owner(const Tracked* owner) : _owner(owner) {}

    /// For work that captures nothing which could be destroyed before it.
    static Owner None() {
        Owner none(nullptr);
        none._isNone = true;
        return none;
    }

    bool IsAlive() const { return _isNone || _owner; }

    /// The owner when it is alive and is a `T`, else null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(_owner.Get());
    }

private:
    Ref<const Tracked> _owner;
    bool _isNone = false;
};

} // namespace Engine
