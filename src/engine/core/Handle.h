#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Something that goes on until it ends or is stopped: a routine, a timer, a tween, a subscription.
class Activity {
public:
    virtual ~Activity() = default;
    virtual bool IsRunning() const = 0;
    virtual void Stop() = 0;
};

/// Watches and stops an activity. Dropping the handle leaves the activity running; it still ends with its owner.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Activity> activity) : _activity(std::move(activity)) {}

    bool IsRunning() const {
        const auto activity = _activity.lock();
        return activity && activity->IsRunning();
    }

    /// Does nothing when the activity has already ended.
    void Stop() {
        if (const auto activity = _activity.lock())
            activity->Stop();
    }

    /// A routine can `co_await` the activity's end.
    bool KeepWaiting() const { return IsRunning(); }

private:
    std::weak_ptr<Activity> _activity;
};

/// Activities that are stopped together.
class HandleGroup {
public:
    void Add(Handle handle);
    void StopAll();

private:
    std::vector<Handle> _handles;
};

} // namespace Engine
