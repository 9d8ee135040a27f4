#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Vantor::Sharks {

/// What the shark's animator states pose, channel by channel; the animator blends them.
enum Channel : int {
    /// Degrees the lower jaw is open.
    JAW,
    /// Multiplies the swimming wave's strength and its beat.
    WAVE,
    BEAT,
    /// Degrees the head swings to the right, tips up and rolls to the right.
    YAW,
    PITCH,
    ROLL,
    /// Forward thrust of the body, in body lengths.
    LUNGE,
    /// A curl of the body to the right (-1 to 1), added to the bend of a turn.
    CURL,
};

/// Moves a shark's body as its animator poses it: the swimming wave, which it writes to the skin of the body and the
/// jaw every frame from the pose, the speed and the turn; the jaw's hinge; and the head's swings and thrusts. It also
/// fades the animator between "Idle" and "Swim" as the "move_speed" parameter crosses one half.
class SharkMotion final : public Engine::Component {
public:
    /// The animator is the one on the same object.
    struct Wiring {
        /// The body's pivot, under the shark's root, and the jaw's hinge below it.
        Engine::Transform& body;
        Engine::Transform& jaw;
        /// The body's and the jaw's renderers, which share the wave.
        std::vector<Engine::MeshRenderer*> skins;
        /// Adult length in metres.
        float length = 3;
        /// Degrees the jaw opens at most.
        float gape = 34;
    };

    explicit SharkMotion(Wiring wiring);

    /// The five states ("Idle", "Swim", "Eat", "Hit", "TearOff") for a species that gapes `gape` degrees at most.
    static std::vector<Engine::AnimationState> States(float gape);
    /// Beats of the tail per second while cruising; big animals beat slower.
    static float CruiseBeat(float length);
    /// Takes the animator's blended pose, which the next late update shows.
    void Apply(const Engine::AnimationPose& pose) { _pose = pose; }

    /// The skin's parameters as last written (see `Engine::Material::Kind::Skin`).
    Engine::Vec4 Skin() const { return _skin; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Engine::Animator* _animator = nullptr;
    Engine::Transform& _body;
    Engine::Transform& _jaw;
    std::vector<Engine::MeshRenderer*> _skins;
    float _length;
    float _gape;

    Engine::AnimationPose _pose;
    Engine::Vec4 _skin{0};
    float _phase = 0;
    float _bend = 0;
    Engine::Vec3 _lastForward{0, 0, 1};
};

} // namespace Vantor::Sharks
