/*
 * Holds a borrowed animator and the keys of its two states. The start routine is awaited before
 * the scene changes, the finishing one after it, and the view is gone once that ends.
 */
#pragma once

#include "framework/core/AnimationUtility.h"

namespace Vantor {

/// What covers the screen while the scene changes.
class SceneLoadingView final : public Engine::Component {
public:
    static constexpr std::int32_t ANIMATION_START = AnimationUtility::NameToFullPathHash("Start", "Base Layer");
    static constexpr std::int32_t ANIMATION_FINISH = AnimationUtility::NameToFullPathHash("Finish", "Base Layer");

    explicit SceneLoadingView(Engine::Animator& animator) : _animator(animator) {}

    Engine::Routine PlayStartAnimation();
    Engine::Routine PlayLoadingAndDestroyRoutine();

private:
    Engine::Animator& _animator;
};

} // namespace Vantor
