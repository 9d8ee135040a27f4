#pragma once

/// The framework's components that must run ahead of others, lowest first.
namespace Vantor::ExecutionOrder {

inline constexpr int LABEL = -200;
inline constexpr int LOCALIZED_TEXT_SETTING = -120;
inline constexpr int LANGUAGE_FILTER = -110;
inline constexpr int LOCALIZED_TEXT = -100;
inline constexpr int CANVAS_SCALE_FITTER = -20;
inline constexpr int SAFE_AREA = -10;
inline constexpr int TEXT_COUNT_ANIMATOR = -10;
inline constexpr int SCENE_PRESENTER = -5;
inline constexpr int DEFAULT = 0;

} // namespace Vantor::ExecutionOrder
