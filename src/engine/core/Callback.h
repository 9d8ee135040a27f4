#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// A function and its owner: `{this, [this] { Close(); }}` or `{this, &Shop::Close}`, and `{}` for none.
/// Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Args...> Function>
    Callback(Engine::Owner owner, Function function)
        : _owner(std::move(owner)), _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    template <class T, std::invocable<T*, Args...> Method>
    Callback(T* owner, Method method) : Callback(Engine::Owner(owner), std::bind_front(method, owner)) {}

    const Engine::Owner& Owner() const { return _owner; }
    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto running = _function; // The function may replace the callback that holds it.
        (*running)(args...);
    }

private:
    Engine::Owner _owner = nullptr;
    std::shared_ptr<const std::function<void(Args...)>> _function;
};

} // namespace Engine
