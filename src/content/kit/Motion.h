#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Vantor {

/// Has `pose` place `object` in every frame, for a motion that never ends.
void AddMotion(Engine::Object& object, std::function<void(Engine::Transform&)> pose);

/// Runs from 0 to 1 in `seconds`, over and over. It follows the game's clock and not an object's age, so that two
/// copies of a moving picture cross-fade without a jump.
float Cycle(double seconds, double phase = 0);

struct FadeOptions {
    std::string showState = "Open";
    float showSeconds = 0;
    std::string hideState = "Close";
    float hideSeconds = 0;
    /// Optional: grows into place while the whole fades in, and shrinks a little as it fades out.
    Engine::Transform* popsUp = nullptr;
    /// Optional: raised as each state starts.
    Engine::Callback<> onShow;
    Engine::Callback<> onHide;
};

/// An animator on `object` with two states, which fade it in and out. Hiding halfway in carries on from there.
Engine::Animator& AddFade(Engine::Object& object, const FadeOptions& options);

} // namespace Vantor
