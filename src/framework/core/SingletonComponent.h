#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// Base of a component `T` that other code reaches through `T::Instance()`. The one created last is the instance.
/// A derived class that overrides either hook calls the base's first.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// Null before a `T` is created and after the instance is destroyed.
    static T* Instance() { return _instance; }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

    void OnDestroy() override {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};

} // namespace Vantor
