#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <array>
#include <cstddef>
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

/// The values of an animated body at one moment, in channels that the animator's user names: a jaw's opening, a
/// tail beat's strength. The animator blends poses channel by channel.
struct AnimationPose {
    static constexpr int CHANNELS = 8;

    std::array<float, CHANNELS> values{};

    float& operator[](int channel) { return values.at(static_cast<std::size_t>(channel)); }
    float operator[](int channel) const { return values.at(static_cast<std::size_t>(channel)); }
    bool operator==(const AnimationPose&) const = default;
};

struct AnimationState {
    std::string name;
    float seconds = 0;
    /// Puts the animated objects, which are in the animator's own tree, where they belong at a time from 0 to 1.
    /// A state that poses this way is cut to: it cannot be blended.
    std::function<void(float time)> pose;
    /// Fills in the pose at a time from 0 to 1, from all zeros. Such states cross-fade into each other, and the
    /// animator hands the blend to its `apply` function.
    std::function<void(float time, AnimationPose& pose)> sample;
    bool loops = false;
    /// The state that follows when this one has played through. Without one, the last pose is held.
    std::string next;
    std::vector<AnimationEvent> events;
    /// Seconds over which playing this state fades into it from what was showing; 0 cuts.
    float fadeSeconds = 0;
};

/// Plays one named state at a time, in scaled time, after the frame's updates and routines. It starts in its first
/// state. While it is disabled it keeps its state and time and poses nothing. A state played with a fade is current at
/// once; while the fade lasts, the pose blends, easing in and out, from what was showing, which goes on playing unless
/// it was itself a blend.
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

    /// There must be at least one state. `apply` gets every pose of the states that `sample`.
    explicit Animator(std::vector<AnimationState> states, std::function<void(const AnimationPose&)> apply = {});

    /// There is one layer, number 0.
    std::string_view LayerName(int layerIndex) const;

    /// Starts a state from its beginning, fading into it over its `fadeSeconds`, and poses at once. Throws when there
    /// is no such state.
    void Play(std::int32_t fullPathHash);
    /// As `Play`, over `seconds` whatever the state's own fade.
    void CrossFade(std::int32_t fullPathHash, float seconds);
    StateInfo CurrentState() const;
    bool IsFading() const { return _isFading; }
    /// The last pose handed to `apply`.
    const AnimationPose& CurrentPose() const { return _pose; }

    /// 0 until it is set.
    float Float(std::int32_t parameterHash) const;
    void SetFloat(std::int32_t parameterHash, float value);
    /// Moves the parameter toward `value`, most of the way in `dampSeconds`, as the frames pass.
    void SetFloat(std::int32_t parameterHash, float value, float dampSeconds);

private:
    struct Parameter {
        std::int32_t hash;
        float value;
        float target;
        float dampSeconds;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void Pose();
    Parameter& Find(std::int32_t parameterHash);

    static constexpr std::size_t NOT_A_STATE = static_cast<std::size_t>(-1);

    std::vector<AnimationState> _states;
    std::function<void(const AnimationPose&)> _apply;
    std::vector<std::int32_t> _stateHashes;
    std::vector<Parameter> _parameters;
    std::size_t _current = 0;
    double _time = 0;
    /// Events before this time have been raised.
    double _raisedUntil = 0;
    /// Counts the calls of `Play`, to notice an event that starts another state.
    unsigned _playCount = 0;

    AnimationPose _pose;
    /// What a fade starts from: a state that plays on, or, when there is none, a still pose.
    std::size_t _fadeFrom = NOT_A_STATE;
    double _fadeFromTime = 0;
    AnimationPose _fadeFromPose;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    bool _isFading = false;
    bool _hasPosed = false;
};

} // namespace Engine
