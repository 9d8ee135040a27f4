#pragma once

#include "engine/core/Math.h"

/// Every colour, size and timing of the screens. Sizes are canvas units of the reference screen.
namespace Vantor::Theme {

inline constexpr Engine::Vec2 REFERENCE_SCREEN{1080, 1920};

inline const Engine::Color TEXT = Engine::Rgb(0xFFFFFF);
inline const Engine::Color TEXT_SOFT = Engine::Rgb(0xDCEDF7);
inline const Engine::Color TEXT_FAINT = Engine::Rgb(0x8FAFC6);
/// For text on aqua, gold or coral.
inline const Engine::Color INK = Engine::Rgb(0x05283D);

/// The main action.
inline const Engine::Color AQUA = Engine::Rgb(0x58EEE2);
inline const Engine::Color AQUA_SHADE = Engine::Rgb(0x2CC3D8);
/// Points.
inline const Engine::Color GOLD = Engine::Rgb(0xFFDC6B);
inline const Engine::Color GOLD_SHADE = Engine::Rgb(0xF7B233);
/// Warnings.
inline const Engine::Color CORAL = Engine::Rgb(0xFF9580);
inline const Engine::Color CORAL_SHADE = Engine::Rgb(0xF56E66);

inline const Engine::Color PANEL_TOP = Engine::Rgb(0x113A5E, 0.95f);
inline const Engine::Color PANEL_BOTTOM = Engine::Rgb(0x081F3A, 0.95f);
/// A card or a quiet button on a panel.
inline const Engine::Color RAISED = Engine::Rgb(0x9CD4FF, 0.14f);
inline const Engine::Color DISABLED = Engine::Rgb(0x24384D, 0.8f);
/// A field or a track.
inline const Engine::Color SUNKEN = Engine::Rgb(0x020E1C, 0.55f);
inline const Engine::Color RIM = Engine::Rgb(0xA5E6FF, 0.26f);
/// Over what lies behind a dialog.
inline const Engine::Color DIM = Engine::Rgb(0x00122E, 0.52f);

inline const Engine::Color SEA_SHALLOW = Engine::Rgb(0x1691B4);
inline const Engine::Color SEA_DEEP = Engine::Rgb(0x041B38);
inline const Engine::Color SUNLIGHT = Engine::Rgb(0xB8FFF4, 0.42f);

inline constexpr float TEXT_DISPLAY = 132;
inline constexpr float TEXT_TITLE = 60;
inline constexpr float TEXT_BUTTON = 48;
inline constexpr float TEXT_BODY = 46;
inline constexpr float TEXT_CAPTION = 40;

inline constexpr float SPACE_XS = 12;
inline constexpr float SPACE_S = 24;
inline constexpr float SPACE_M = 40;
inline constexpr float SPACE_L = 64;

inline constexpr float RADIUS_CARD = 40;
inline constexpr float RADIUS_PANEL = 64;
/// As round as it can be.
inline constexpr float RADIUS_FULL = 1000;

/// The least size of anything that can be touched.
inline constexpr float TOUCH_TARGET = 120;
inline constexpr float BUTTON_HEIGHT = 132;
inline constexpr float ICON = 68;
inline constexpr float PICTURE = 260;
inline constexpr float TRACK_HEIGHT = 28;
inline constexpr float PANEL_WIDTH = 960;
/// Above and below a panel, which keeps it clear of the banner.
inline constexpr float PANEL_MARGIN = 200;
/// Below a sheet: clear of the banner and of the Home footer above it, which stays in view under the shops.
inline constexpr float SHEET_MARGIN_BOTTOM = 500;

// Seconds. Opening and closing stay under the back key's interval, so that a second press finds the stack at rest.
inline constexpr float OPEN_SECONDS = 0.2f;
inline constexpr float CLOSE_SECONDS = 0.16f;
inline constexpr float SCENE_FADE_SECONDS = 0.25f;

inline constexpr int SCREENS_SORTING_ORDER = 100;
inline constexpr int LOADING_SORTING_ORDER = 10'000;

} // namespace Vantor::Theme
