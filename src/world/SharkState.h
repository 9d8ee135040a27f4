#pragma once

#include "engine/core/Math.h"

namespace Vantor {

class SharkView;

/// What a shark does. The view forwards its frames, physics steps, touches and meals to its current state.
class SharkState {
public:
    explicit SharkState(SharkView& view) : _view(view) {}
    SharkState(const SharkState&) = delete;
    SharkState& operator=(const SharkState&) = delete;
    virtual ~SharkState() = default;

    SharkView& View() const { return _view; }

    /// It has become the current state.
    virtual void OnStarted() = 0;
    /// Seconds of this frame.
    virtual void OnUpdate(float deltaTime) = 0;
    /// Seconds of the physics step.
    virtual void OnFixedUpdate(float deltaTime) = 0;
    /// Another state replaces it.
    virtual void OnFinished() = 0;
    virtual void OnTouched() = 0;
    virtual void OnCollideWithFish() = 0;
    /// Debug drawing of a selected shark; nothing draws it in a running game.
    virtual void OnDrawGizmo() = 0;

private:
    SharkView& _view;
};

/// Free swimming: toward a random point of the shark's box, two body lengths off or on the box's far side, climbing and
/// diving gently, turning smoothly and never pitching more than 50 degrees, idle while something not smaller than the
/// shark is ahead (other sharks only for a while), and pushed down when its top breaks the surface.
class SharkStateWander final : public SharkState {
public:
    using SharkState::SharkState;

    void OnStarted() override;
    void OnUpdate(float /*deltaTime*/) override {}
    void OnFixedUpdate(float deltaTime) override;
    void OnFinished() override {}
    void OnTouched() override;
    void OnCollideWithFish() override;
    void OnDrawGizmo() override {}

    /// Aims at `destinationPos` for the next 10 s.
    void SetDestination(Engine::Vec3 destinationPos);

    Engine::Vec3 DestinationPos() const { return _destinationPos; }
    float RemainSecToReTarget() const { return _remainSecToReTarget; }
    bool NeedDirectionValidation() const { return _needDirectionValidation; }

    static constexpr float RETARGET_SECONDS = 10;
    static constexpr float BLOCKED_RETARGET_SECONDS = 2;
    static constexpr float MAX_PITCH_DEGREES = 50;
    /// The steepest that a shark heads for its target, and the slope within which targets are drawn.
    static constexpr float CRUISE_PITCH_DEGREES = 20;
    /// Of the horizontal distance to the box's farthest corner: how far off a giant's target must be, where two body
    /// lengths fit nowhere across its box. Near the far corners, so that it crosses its box rather than circling in one
    /// end of it.
    static constexpr float FAR_SIDE_SHARE = 0.9f;
    /// Of the far side's distance: how near a giant's target may be when it lies more ahead of it, and how many such
    /// points it weighs. Then a giant sweeps on round its box rather than turning back across it, within a body length
    /// of one spot, whenever sharks hold it up and it takes a new target.
    static constexpr float AHEAD_SHARE = 0.6f;
    static constexpr int AHEAD_DRAWS = 16;
    /// Metres per second, taken from the vertical speed on each step that the shark's top is above the surface.
    static constexpr float SURFACE_PUSH = 9.8f;
    /// Seconds that other sharks may hold a shark idle within a body length of where they first stopped it; then it
    /// swims on for `PUSH_ON_SECONDS` as though no shark were in its way, so that giants crowded into one box cannot
    /// hold each other still. The ground and obstacles stop it as ever.
    static constexpr float CROWDED_PATIENCE_SECONDS = 4;
    static constexpr float PUSH_ON_SECONDS = 3;

private:
    void UpdateDestinationPos();
    void Move(float deltaTime);
    void PushBelowSurface();
    /// Whether the shark may swim on this step, with the sharks that hold it up counted toward its patience.
    bool IsWayOpen(float deltaTime);

    Engine::Vec3 _destinationPos{0};
    float _remainSecToReTarget = 0;
    float _waterSurfaceY = 0;
    bool _needDirectionValidation = false;
    /// Where sharks first held the shark idle, and for how many seconds since, while it stayed within a body length.
    Engine::Vec3 _crowdedAt{0};
    float _crowdedSeconds = 0;
    float _pushOnSeconds = 0;
};

/// A state that only starts an animation and then reacts to nothing; the body keeps the velocity it had, left to the
/// physics.
class SharkStatePassive : public SharkState {
public:
    using SharkState::SharkState;

    void OnUpdate(float /*deltaTime*/) override {}
    void OnFixedUpdate(float /*deltaTime*/) override {}
    void OnFinished() override {}
    void OnTouched() override {}
    void OnCollideWithFish() override {}
    void OnDrawGizmo() override {}
};

/// The shark bites the camera: it plays its tear-off once.
class SharkStateBiteCamera final : public SharkStatePassive {
public:
    using SharkStatePassive::SharkStatePassive;

    void OnStarted() override;
};

/// Held where the tutorial put it, idle.
class SharkStateTutorial final : public SharkStatePassive {
public:
    using SharkStatePassive::SharkStatePassive;

    void OnStarted() override;
};

} // namespace Vantor
