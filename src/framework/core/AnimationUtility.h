#pragma once

#include "engine/animation/Animator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

/// A state's full path is its layer's name, a dot and its own name. Animators know their states by its hash.
namespace AnimationUtility {

std::string NameToFullPath(std::string_view animationToPlay, std::string_view layerName);
std::string NameToFullPath(const Engine::Animator& animator, std::string_view animationToPlay, int layerIndex);

constexpr std::int32_t NameToFullPathHash(std::string_view animationToPlay, std::string_view layerName) {
    using Engine::Animator;
    return Animator::StringToHash(animationToPlay, Animator::StringToHash(".", Animator::StringToHash(layerName)));
}
std::int32_t NameToFullPathHash(const Engine::Animator& animator, std::string_view animationToPlay, int layerIndex);

} // namespace AnimationUtility

namespace AnimationKey::UI {
inline constexpr std::int32_t OPEN = AnimationUtility::NameToFullPathHash("Open", "Base Layer");
inline constexpr std::int32_t CLOSE = AnimationUtility::NameToFullPathHash("Close", "Base Layer");
inline constexpr std::int32_t SHOW_FOOTER = AnimationUtility::NameToFullPathHash("ShowFooter", "Base Layer");
inline constexpr std::int32_t HIDE_FOOTER = AnimationUtility::NameToFullPathHash("HideFooter", "Base Layer");
} // namespace AnimationKey::UI

} // namespace Vantor
