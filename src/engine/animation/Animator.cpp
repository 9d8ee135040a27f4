/*
 * Plays states on a clock where 1 is one run through the state, and turns that clock into poses
 * and event callbacks. `CrossFade` makes a state current and notes what to blend from;
 * `OnLateUpdate` then moves the damped parameters, the fade and the clock, poses, and raises the
 * events passed. `Pose` calls a state's own `pose`, or samples and blends it for `_apply`.
 * Callbacks may call `Play`, so the clock and event marks are settled before they run.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// Hashing piece by piece gives the key of the joined text: for "Swim", that of "Base Layer.Swim".
std::int32_t HashOfState(std::string_view name) {
    return Animator::StringToHash(name, Animator::StringToHash(".", Animator::StringToHash(Animator::BASE_LAYER)));
}

/// The time, 0 to 1, at which a state that has played for `time` is posed.
float PoseTime(const AnimationState& state, double time) {
    // At 2.25 a looping state is posed at 0.25 and any other at 1.
    return static_cast<float>(state.loops ? time - std::floor(time) : std::min(time, 1.0));
}

// A state without a length moves on by 1 each frame, which also avoids dividing by zero.
double Advance(const AnimationState& state, double time, float seconds) {
    return time + (state.seconds > 0 ? seconds / state.seconds : 1);
}

AnimationPose Sample(const AnimationState& state, double time) {
    AnimationPose pose;
    if (state.sample)
        state.sample(PoseTime(state, time), pose);
    return pose;
}

} // namespace

Animator::Animator(std::vector<AnimationState> states, std::function<void(const AnimationPose&)> apply)
    : _states(std::move(states)), _apply(std::move(apply)) {
    if (_states.empty())
        throw std::invalid_argument("An animator needs a state");
    for (AnimationState& state : _states) {
        _stateHashes.push_back(HashOfState(state.name));
        // Events are raised in list order; a stable sort keeps those with equal times as they were
        // given.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
    }
}

std::string_view Animator::LayerName(int layerIndex) const {
    if (layerIndex != 0)
        throw std::out_of_range(fmt::format("An animator has no layer {}", layerIndex));
    return BASE_LAYER;
}

void Animator::Play(std::int32_t fullPathHash) {
    // A negative fade stands for the state's own `fadeSeconds`.
    CrossFade(fullPathHash, -1);
}

void Animator::CrossFade(std::int32_t fullPathHash, float seconds) {
    // Looked up before anything changes, so an unknown key throws and leaves the playing state as
    // it was.
    const auto found = std::ranges::find(_stateHashes, fullPathHash);
    if (found == _stateHashes.end())
        throw std::invalid_argument(fmt::format("The animator of \"{}\" lacks a state it must play", Object().Name()));
    const auto next = static_cast<std::size_t>(found - _stateHashes.begin());
    const float fade = seconds >= 0 ? seconds : _states[next].fadeSeconds;

    // Only sampled states blend; a fade that is cut short starts the next one from where it had got to.
    const bool blends = fade > 0 && _hasPosed && _states[next].sample && _states[_current].sample;
    // The outgoing state and its time must be saved before `_current` and `_time` are overwritten
    // below. In the middle of a fade the blended pose is copied instead, as `Pose` rewrites
    // `_pose`.
    if (blends && !_isFading) {
        _fadeFrom = _current;
        _fadeFromTime = _time;
    } else if (blends) {
        _fadeFrom = NOT_A_STATE;
        _fadeFromPose = _pose;
    }
    _isFading = blends;
    _fadeSeconds = fade;
    _fadeElapsed = 0;

    _current = next;
    _time = _raisedUntil = 0;
    ++_playCount;
    if (IsActive())
        Pose();
}

Animator::StateInfo Animator::CurrentState() const {
    return {.fullPathHash = _stateHashes[_current], .normalizedTime = static_cast<float>(_time)};
}

float Animator::Float(std::int32_t parameterHash) const {
    const auto found = std::ranges::find(_parameters, parameterHash, &Parameter::hash);
    return found == _parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(std::int32_t parameterHash, float value) {
    Parameter& parameter = Find(parameterHash);
    parameter.value = parameter.target = value;
    parameter.dampSeconds = 0;
}

void Animator::SetFloat(std::int32_t parameterHash, float value, float dampSeconds) {
    Parameter& parameter = Find(parameterHash);
    parameter.target = value;
    parameter.dampSeconds = dampSeconds;
    if (!(dampSeconds > 0))
        parameter.value = value;
}

// The reference lasts only until another parameter is added, which may move the vector's contents.
Animator::Parameter& Animator::Find(std::int32_t parameterHash) {
    const auto found = std::ranges::find(_parameters, parameterHash, &Parameter::hash);
    return found != _parameters.end() ? *found : _parameters.emplace_back(Parameter{parameterHash, 0, 0, 0});
}

void Animator::OnEnable() {
    Pose();
}

void Animator::OnLateUpdate() {
    const float seconds = Time::Delta();
    // Each frame closes a share of the gap that depends on elapsed time, not on the frame rate.
    // After `dampSeconds` about 95% is covered (1 - e^-3): from 0 toward 10, the value is near
    // 9.5.
    for (Parameter& parameter : _parameters)
        if (parameter.dampSeconds > 0)
            parameter.value +=
                (parameter.target - parameter.value) * (1 - std::exp(-3 * seconds / parameter.dampSeconds));
    if (_isFading) {
        _fadeElapsed += seconds;
        _isFading = _fadeElapsed < _fadeSeconds - 1e-4f; // Whole frames may sum a little short.
        if (_fadeFrom != NOT_A_STATE)
            _fadeFromTime = Advance(_states[_fadeFrom], _fadeFromTime, seconds);
    }

    const AnimationState& state = _states[_current];
    if (!state.loops && _time >= 1) { // It has had a frame in which to be seen as finished.
        if (!state.next.empty())
            Play(HashOfState(state.next));
        else if (state.seconds > 0)
            _time += seconds / state.seconds;
        if (_isFading && state.next.empty())
            Pose(); // The blend into a short state goes on after it has ended.
        return;
    }

    _time = Advance(state, _time, seconds);
    Pose();

    // The mark goes just past `_time`, so an event exactly there is not raised again next frame.
    // It is stored before the callbacks, because a `Play` among them resets it to 0.
    const double from = std::exchange(_raisedUntil, std::nextafter(_time, std::numeric_limits<double>::max()));
    const unsigned playCount = _playCount;
    const double lastLap = state.loops ? std::floor(_time) : 0;
    // From 0.9 to 1.2, a looping event at 0.1 is raised in lap 1, at 1.1. The search starts a lap
    // early because an event at time 1 of lap 0 falls on 1.0, where `floor` already says lap 1.
    for (double lap = std::max(0.0, std::floor(from) - 1); lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : state.events) {
            if (lap + event.time >= from && lap + event.time <= _time)
                event.callback();
            // After a callback has played a state, `_time` belongs to the new one, so the old
            // state's remaining events are dropped.
            if (playCount != _playCount)
                return;
        }
    }
}

void Animator::Pose() {
    _hasPosed = true;
    const AnimationState& state = _states[_current];
    if (state.pose)
        state.pose(PoseTime(state, _time));
    if (!state.sample)
        return;
    _pose = Sample(state, _time);
    if (_isFading) {
        const AnimationPose from = _fadeFrom != NOT_A_STATE ? Sample(_states[_fadeFrom], _fadeFromTime) : _fadeFromPose;
        const float t = std::clamp(_fadeElapsed / _fadeSeconds, 0.0f, 1.0f);
        // Eases in and out: a quarter of the way through the fade the new state's share is about
        // 0.16, and halfway 0.5.
        const float share = t * t * (3 - 2 * t);
        for (int channel = 0; channel < AnimationPose::CHANNELS; ++channel)
            _pose[channel] = from[channel] + (_pose[channel] - from[channel]) * share;
    }
    if (_apply)
        _apply(_pose);
}

} // namespace Engine
