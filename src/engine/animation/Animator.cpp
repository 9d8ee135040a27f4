#include "engine/animation/Animator.h"

#include "engine/core/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

std::int32_t HashOfState(std::string_view name) {
    return Animator::StringToHash(name, Animator::StringToHash(".", Animator::StringToHash(Animator::BASE_LAYER)));
}

} // namespace

Animator::Animator(std::vector<AnimationState> states) : _states(std::move(states)) {
    if (_states.empty())
        throw std::invalid_argument("An animator needs a state");
    for (AnimationState& state : _states) {
        _stateHashes.push_back(HashOfState(state.name));
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
    }
}

std::string_view Animator::LayerName(int layerIndex) const {
    if (layerIndex != 0)
        throw std::out_of_range(fmt::format("An animator has no layer {}", layerIndex));
    return BASE_LAYER;
}

void Animator::Play(std::int32_t fullPathHash) {
    const auto found = std::ranges::find(_stateHashes, fullPathHash);
    if (found == _stateHashes.end())
        throw std::invalid_argument(fmt::format("The animator of \"{}\" lacks a state it must play", Object().Name()));
    _current = found - _stateHashes.begin();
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
    const auto found = std::ranges::find(_parameters, parameterHash, &Parameter::hash);
    if (found == _parameters.end())
        _parameters.push_back({parameterHash, value});
    else
        found->value = value;
}

void Animator::OnEnable() {
    Pose();
}

void Animator::OnLateUpdate() {
    const AnimationState& state = _states[_current];
    if (!state.loops && _time >= 1) { // It has had a frame in which to be seen as finished.
        if (!state.next.empty())
            Play(HashOfState(state.next));
        else if (state.seconds > 0)
            _time += Time::Delta() / state.seconds;
        return;
    }

    _time += state.seconds > 0 ? Time::Delta() / state.seconds : 1;
    Pose();

    const double from = std::exchange(_raisedUntil, std::nextafter(_time, std::numeric_limits<double>::max()));
    const unsigned playCount = _playCount;
    const double lastLap = state.loops ? std::floor(_time) : 0;
    for (double lap = std::max(0.0, std::floor(from) - 1); lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : state.events) {
            if (lap + event.time >= from && lap + event.time <= _time)
                event.callback();
            if (playCount != _playCount)
                return;
        }
    }
}

void Animator::Pose() const {
    const AnimationState& state = _states[_current];
    if (state.pose)
        state.pose(static_cast<float>(state.loops ? _time - std::floor(_time) : std::min(_time, 1.0)));
}

} // namespace Engine
