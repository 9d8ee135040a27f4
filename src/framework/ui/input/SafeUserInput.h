#pragma once

#include "engine/core/Time.h"

namespace Vantor {

/// The one guard that every click passes, so that no two act within a moment of each other anywhere in the game.
/// Its times are unscaled seconds, in double precision because a game may be left open for weeks.
class SafeUserInput {
public:
    static constexpr double MIN_CLICK_INTERVAL = 0.2;

    static double CurrentTime() { return Engine::Time::Now(Engine::TimeMode::Unscaled); }
    static double LastClickedAt() { return _lastClickedAt; }
    static void SetLastClickedAt(double time) { _lastClickedAt = time; }

    static bool CanReact() { return !(CurrentTime() - _lastClickedAt < MIN_CLICK_INTERVAL); }
    static void UpdateReactionTime() { _lastClickedAt = CurrentTime(); }

private:
    static inline double _lastClickedAt = 0;
};

} // namespace Vantor
