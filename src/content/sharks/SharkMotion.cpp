#include "content/sharks/SharkMotion.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "world/SharkView.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantor::Sharks {
namespace {

using Engine::AnimationPose;
using Engine::AnimationState;
using Engine::Vec3;
using Key = SharkView::AnimationKey;

constexpr float TAU = 2 * std::numbers::pi_v<float>;
/// The wave's sway at the tail while cruising, in body lengths, and how many waves fit along the body.
constexpr float CRUISE_SWAY = 0.075f;
constexpr float WAVES = 0.85f;
/// The bend of a full turn is reached at this rate of turning, in radians per second.
constexpr float FULL_TURN = 0.9f;
constexpr float FADE = 0.25f;
/// The bite, which the bite's screen effect is timed to.
constexpr float TEAR_OFF_SECONDS = 3;

float Ease(float from, float to, float t) {
    const float x = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * x * x * (3 - 2 * x);
}

/// Cruising: the jaw a little open, breathing.
void Cruise(float time, AnimationPose& pose) {
    pose[JAW] = 4 + 1.5f * std::sin(TAU * time);
    pose[WAVE] = 1;
    pose[BEAT] = 1;
}

} // namespace

SharkMotion::SharkMotion(Wiring wiring)
    : _body(wiring.body), _jaw(wiring.jaw), _skins(std::move(wiring.skins)), _length(wiring.length),
      _gape(wiring.gape) {}

std::vector<AnimationState> SharkMotion::States(float gape) {
    std::vector<AnimationState> states;
    states.push_back({.name = "Swim", .seconds = 3, .sample = Cruise, .loops = true, .fadeSeconds = FADE});
    states.push_back({.name = "Idle",
                      .seconds = 5,
                      .sample =
                          [](float time, AnimationPose& pose) {
                              // Hanging in the water: a slow sway of the whole body and a faint beat.
                              pose[JAW] = 3 + 2 * std::sin(TAU * time);
                              pose[WAVE] = 0.45f;
                              pose[BEAT] = 0.4f;
                              pose[ROLL] = 3 * std::sin(TAU * time);
                              pose[PITCH] = 2 * std::sin(TAU * time + 1);
                              pose[YAW] = 2.5f * std::sin(TAU * time + 2);
                          },
                      .loops = true,
                      .fadeSeconds = 0.6f});
    states.push_back({.name = "Eat",
                      .seconds = 0.8f,
                      .sample =
                          [gape](float time, AnimationPose& pose) {
                              // A snap: the jaw opens wide, the head lifts, and it shuts hard.
                              Cruise(time, pose);
                              const float open =
                                  time < 0.4f ? Ease(0, 1, time / 0.4f) : Ease(1, 0, (time - 0.45f) / 0.12f);
                              pose[JAW] = std::max(pose[JAW], 0.8f * gape * open);
                              pose[PITCH] = 6 * open;
                              pose[LUNGE] = 0.03f * open;
                              pose[BEAT] = 1.4f;
                          },
                      .next = "Swim",
                      .fadeSeconds = 0.12f});
    states.push_back({.name = "Hit",
                      .seconds = 0.7f,
                      .sample =
                          [](float time, AnimationPose& pose) {
                              // A flinch: the body curls away and rolls, the tail beats hard, then settles.
                              Cruise(time, pose);
                              const float flinch =
                                  std::sin(std::numbers::pi_v<float> * std::min(time / 0.6f, 1.0f)) * (1 - 0.4f * time);
                              pose[CURL] = 0.9f * flinch;
                              pose[ROLL] = 14 * flinch;
                              pose[YAW] = -10 * flinch;
                              pose[LUNGE] = -0.03f * flinch;
                              pose[JAW] = 4 + 10 * flinch;
                              pose[WAVE] = 1 + 0.8f * flinch;
                              pose[BEAT] = 1 + 1.2f * flinch;
                          },
                      .next = "Swim",
                      .fadeSeconds = 0.08f});
    states.push_back(
        {.name = "TearOff",
         .seconds = TEAR_OFF_SECONDS,
         .sample =
             [gape](float time, AnimationPose& pose) {
                 // A lunge with the jaws wide, shaking the head as if tearing something off. It waits a
                 // moment first, while the camera comes round in front of the mouth.
                 Cruise(time, pose);
                 const float seconds = time * TEAR_OFF_SECONDS;
                 const float open = Ease(0, 1, (seconds - 0.45f) / 0.4f) * Ease(1, 0, (seconds - 2.3f) / 0.35f);
                 const float shake = Ease(0, 1, (seconds - 0.8f) / 0.25f) * Ease(1, 0, (seconds - 2.0f) / 0.35f);
                 const float lunge = Ease(0, 1, (seconds - 0.6f) / 0.4f) * Ease(1, 0, (seconds - 2.2f) / 0.5f);
                 pose[JAW] = gape * open * (0.9f + 0.1f * std::sin(TAU * 2.5f * seconds));
                 pose[YAW] = 11 * shake * std::sin(TAU * 1.6f * seconds);
                 pose[ROLL] = 7 * shake * std::sin(TAU * 1.6f * seconds + 0.8f);
                 pose[PITCH] = 7 * open;
                 pose[LUNGE] = 0.04f * lunge;
                 pose[CURL] = -0.3f * shake * std::sin(TAU * 1.6f * seconds);
                 pose[WAVE] = 1 + 0.6f * shake;
                 pose[BEAT] = 1.6f;
             },
         .next = "Swim",
         .fadeSeconds = 0.15f});
    return states;
}

float SharkMotion::CruiseBeat(float length) {
    return 0.85f * std::pow(3 / std::max(length, 0.1f), 0.5f);
}

void SharkMotion::OnCreate() {
    _animator = &Object().Get<Engine::Animator>();
}

void SharkMotion::OnStart() {
    // Each shark beats on its own phase.
    _phase = Engine::Random::Range(0.0f, 1.0f);
    _lastForward = Transform().Forward();
}

void SharkMotion::OnUpdate() {
    const bool swimming = _animator->Float(Key::MOVE_SPEED) > 0.5f;
    const std::int32_t current = _animator->CurrentState().fullPathHash;
    if (swimming && current == Key::STATE_IDLE)
        _animator->CrossFade(Key::STATE_SWIM, 0.8f);
    else if (!swimming && current == Key::STATE_SWIM)
        _animator->CrossFade(Key::STATE_IDLE, 1.2f);
}

void SharkMotion::OnLateUpdate() {
    const float delta = Engine::Time::Delta();
    if (delta <= 0)
        return;

    // A turn to the right, measured from how fast the heading swings, bends the tail out to the left.
    const Vec3 forward = Transform().Forward();
    const Vec3 flatNow = Vec3(forward.x, 0, forward.z);
    const Vec3 flatBefore = Vec3(_lastForward.x, 0, _lastForward.z);
    float turn = 0;
    if (glm::dot(flatNow, flatNow) > 1e-6f && glm::dot(flatBefore, flatBefore) > 1e-6f) {
        const Vec3 before = glm::normalize(flatBefore);
        const Vec3 now = glm::normalize(flatNow);
        turn = std::atan2(glm::cross(before, now).y, glm::dot(now, before)) / delta;
    }
    _lastForward = forward;
    const float follow = 1 - std::exp(-delta / 0.35f);
    _bend += (std::clamp(-turn / FULL_TURN, -1.0f, 1.0f) - _bend) * follow;

    _phase = std::fmod(_phase + delta * CruiseBeat(_length) * std::max(_pose[BEAT], 0.0f), 1.0f);
    _skin = {_phase, CRUISE_SWAY * std::max(_pose[WAVE], 0.0f), std::clamp(_bend + _pose[CURL], -1.0f, 1.0f), WAVES};
    for (Engine::MeshRenderer* skin : _skins)
        skin->SetParameters(_skin);

    _jaw.SetLocalRotation(glm::angleAxis(glm::radians(std::clamp(_pose[JAW], 0.0f, _gape)), Vec3(1, 0, 0)));
    // The head swings about a point behind the middle, so that it, and not the tail, does the shaking.
    const Vec3 pivot{0, 0, -0.2f * _length};
    const Engine::Quat turnHead = glm::angleAxis(glm::radians(_pose[YAW]), Vec3(0, 1, 0)) *
                                  glm::angleAxis(glm::radians(-_pose[PITCH]), Vec3(1, 0, 0)) *
                                  glm::angleAxis(glm::radians(-_pose[ROLL]), Vec3(0, 0, 1));
    _body.SetLocalRotation(turnHead);
    _body.SetLocalPosition(pivot - turnHead * pivot + Vec3(0, 0, _pose[LUNGE] * _length));
}

} // namespace Vantor::Sharks
