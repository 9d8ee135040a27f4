#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationEvent {
    /// Normalised: 0 is the state's start and 1 its end.
    float time = 0;
    Callback<> callback;
};

struct AnimationState {
    std::string name;
    float seconds = 0;
    /// Puts the animated objects, which are in the animator's own tree, where they belong at a time from 0 to 1.
    std::function<void(float time)> pose;
    bool loops = false;
    /// The state that follows when this one has played through. Without one, the last pose is held.
    std::string next;
    std::vector<AnimationEvent> events;
};

/// Plays one named state at a time, in scaled time, after the frame's updates and routines. It starts in its first
/// state. While it is disabled it keeps its state and time and poses nothing.
class Animator final : public Component {
public:
    /// Ahead of the cameras, which follow what it moves.
    static constexpr int EXECUTION_ORDER = -500;
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    struct StateInfo {
        std::int32_t fullPathHash = 0;
        /// Goes on counting past 1.
        float normalizedTime = 0;
    };

    /// The key of a parameter's name, or of a state's full path: its layer's name, a dot and its own name.
    /// Given the key of what comes before `text`, it is the key of the two joined.
    static constexpr std::int32_t StringToHash(std::string_view text, std::int32_t before = -2'128'831'035) {
        auto hash = static_cast<std::uint32_t>(before); // FNV-1a
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16'777'619;
        return static_cast<std::int32_t>(hash);
    }

    /// There must be at least one state.
    explicit Animator(std::vector<AnimationState> states);

    /// There is one layer, number 0.
    std::string_view LayerName(int layerIndex) const;

    /// Starts a state from its beginning, and shows its first pose at once. Throws when there is no such state.
    void Play(std::int32_t fullPathHash);
    StateInfo CurrentState() const;

    /// 0 until it is set.
    float Float(std::int32_t parameterHash) const;
    void SetFloat(std::int32_t parameterHash, float value);

private:
    struct Parameter {
        std::int32_t hash;
        float value;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void Pose() const;

    std::vector<AnimationState> _states;
    std::vector<std::int32_t> _stateHashes;
    std::vector<Parameter> _parameters;
    std::size_t _current = 0;
    double _time = 0;
    /// Events before this time have been raised.
    double _raisedUntil = 0;
    /// Counts the calls of `Play`, to notice an event that starts another state.
    unsigned _playCount = 0;
};

} // namespace Engine
