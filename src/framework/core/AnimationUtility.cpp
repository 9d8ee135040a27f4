/*
 * Builds a state's full path or its hash; the overloads that take a layer index look up the
 * layer's name and pass it to those that take a name.
 */
#include "framework/core/AnimationUtility.h"

#include <fmt/core.h>

namespace Vantor::AnimationUtility {

std::string NameToFullPath(std::string_view animationToPlay, std::string_view layerName) {
    // The layer comes first, against the parameters' order: "Base Layer.Open".
    return fmt::format("{}.{}", layerName, animationToPlay);
}

std::string NameToFullPath(const Engine::Animator& animator, std::string_view animationToPlay, int layerIndex) {
    return NameToFullPath(animationToPlay, animator.LayerName(layerIndex));
}

std::int32_t NameToFullPathHash(const Engine::Animator& animator, std::string_view animationToPlay, int layerIndex) {
    return NameToFullPathHash(animationToPlay, animator.LayerName(layerIndex));
}

} // namespace Vantor::AnimationUtility
