#pragma once

#include "engine/core/Time.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// What a routine can `co_await`. It is asked at once, then once a frame until it answers false.
/// When it has a `Result()`, that is the value of the `co_await`.
template <class T>
concept Wait = requires(T& wait) {
    { wait.KeepWaiting() } -> std::same_as<bool>;
};

/// A coroutine that resumes on later frames. Nothing runs until it is started (`Component::StartRoutine`) or awaited
/// by another routine, which it then becomes a part of. Take arguments by value: references may not outlive a wait.
///
/// g++ 12 destroys some temporaries of a `co_await` expression twice: a capturing lambda, or an aggregate that holds
/// something with a destructor. Name such a value on the line before.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _error = std::current_exception(); }

        // Every await suspends and leaves the decision to the scheduler, so a stopped routine never runs past one.
        template <Wait T>
        auto await_transform(T&& wait) {
            using Plain = std::remove_reference_t<T>;
            _wait = const_cast<std::remove_const_t<Plain>*>(&wait);
            _keepWaiting = [](void* erased) { return static_cast<Plain*>(erased)->KeepWaiting(); };
            return WaitResult<Plain>(wait);
        }

        auto await_transform(Routine&& inner) {
            _inner = inner._frame;
            _inner.promise()._outer = Frame::from_promise(*this);
            return InnerResult(_inner);
        }

    private:
        friend class RoutineRun;

        template <class T>
        struct WaitResult : std::suspend_always {
            explicit WaitResult(T& awaited) : wait(&awaited) {}
            auto await_resume() const {
                if constexpr (requires { wait->Result(); })
                    return wait->Result();
            }
            T* wait;
        };

        struct InnerResult : std::suspend_always {
            explicit InnerResult(Frame awaited) : inner(awaited) {}
            void await_resume() const {
                if (inner.promise()._error)
                    std::rethrow_exception(inner.promise()._error);
            }
            Frame inner;
        };

        void* _wait = nullptr;
        bool (*_keepWaiting)(void*) = nullptr;
        Frame _inner;
        Frame _outer;
        std::exception_ptr _error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class WaitFrames {
public:
    explicit WaitFrames(int count) : _end(Time::FrameCount() + count) {}
    bool KeepWaiting() const { return Time::FrameCount() < _end; }

private:
    std::int64_t _end;
};

inline WaitFrames NextFrame() {
    return WaitFrames(1);
}

/// Waits until the first frame at or after that many seconds from now, and at least until the next frame.
class WaitSeconds {
public:
    explicit WaitSeconds(double seconds, TimeMode mode = TimeMode::Scaled)
        : _end(Time::Now(mode) + seconds), _mode(mode) {}
    bool KeepWaiting() const { return _nextFrame.KeepWaiting() || Time::Now(_mode) < _end; }

private:
    WaitFrames _nextFrame = NextFrame();
    double _end;
    TimeMode _mode;
};

} // namespace Engine
