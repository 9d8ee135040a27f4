#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A value that tells its subscribers when it changes. A const reference is a read-only view that can still subscribe.
template <class T>
class Observable {
public:
    using Subscriber = Callback<const T&>;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    Observable(Observable&&) noexcept = default;
    Observable& operator=(Observable&&) noexcept = default;

    const T& Value() const { return _value; }

    /// Setting the value it already has tells nobody.
    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        // Each is told the newest value, so none is left with a stale one when a subscriber changes it again.
        for (const auto& subscription : std::vector(_subscriptions))
            subscription->subscriber(_value);
    }

    /// Tells the current value at once, then each change.
    Handle Subscribe(Subscriber subscriber) const {
        Handle handle = SubscribeToChanges(subscriber);
        subscriber(_value);
        return handle;
    }

    Handle SubscribeToChanges(Subscriber subscriber) const {
        std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->IsRunning(); });
        return Handle(_subscriptions.emplace_back(std::make_shared<Subscription>(std::move(subscriber))));
    }

private:
    struct Subscription final : Activity {
        explicit Subscription(Subscriber callback) : subscriber(std::move(callback)) {}
        bool IsRunning() const override { return static_cast<bool>(subscriber); }
        void Stop() override { subscriber = {}; }

        Subscriber subscriber;
    };

    T _value{};
    mutable std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace Engine
