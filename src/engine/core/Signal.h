#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace Engine {

/// A list of handlers that run in the order they were added. Raising runs the handlers held at that moment, so a
/// handler may clear, replace or destroy the signal. A copy keeps the handlers held when it was made.
template <class... Args>
class Signal {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        auto handlers = std::make_shared<std::vector<Handler>>();
        if (_handlers)
            std::ranges::copy_if(*_handlers, std::back_inserter(*handlers), IsLive);
        handlers->push_back(std::move(handler));
        _handlers = std::move(handlers);
    }

    /// Replaces every handler.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }

    void Clear() { _handlers.reset(); }

    /// Whether raising would run anything.
    bool IsSet() const { return _handlers && std::ranges::any_of(*_handlers, IsLive); }

    void Raise(Args... args) const {
        if (const auto handlers = _handlers)
            for (const Handler& handler : *handlers)
                handler(args...);
    }

private:
    static bool IsLive(const Handler& handler) { return static_cast<bool>(handler); }

    std::shared_ptr<const std::vector<Handler>> _handlers;
};

} // namespace Engine
