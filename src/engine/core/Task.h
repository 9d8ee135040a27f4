#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace Engine {

/// The outcome of work that a service finishes on a later frame. Copies share the outcome: the service keeps one and
/// ends it, a routine `co_await`s another and gets the value or the exception. Main thread only.
template <class T = std::monostate>
class Task {
public:
    static Task Completed(T value = {}) {
        Task task;
        task.Complete(std::move(value));
        return task;
    }

    /// Only the first of `Complete`, `Fail` and `Cancel` counts.
    void Complete(T value = {}) {
        if (!IsDone())
            _state->value = std::move(value);
    }
    void Fail(const std::exception_ptr& error) {
        if (!IsDone())
            _state->error = error;
    }
    void Cancel() { Fail(std::make_exception_ptr(std::runtime_error("The task was cancelled"))); }

    bool IsDone() const { return _state->value || _state->error; }
    bool KeepWaiting() const { return !IsDone(); }

    /// Throws when the task failed, was cancelled or is not done.
    const T& Result() const {
        if (_state->error)
            std::rethrow_exception(_state->error);
        return _state->value.value();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
