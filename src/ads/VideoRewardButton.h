#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <cstdint>

namespace Vantor {

class Label;
class SafeButton;

/// The HUD's button for the rewarded video: playable, or counting down to when it is.
class VideoRewardButton final : public Engine::Component {
public:
    struct Wiring {
        Label& remainTime;
        /// Shown during the countdown.
        Engine::Object& remainTimeFrame;
        /// Shown while a video may be played.
        Engine::Object& playableRoot;
        SafeButton& button;
    };

    explicit VideoRewardButton(const Wiring& wiring)
        : _remainTime(wiring.remainTime), _remainTimeFrame(wiring.remainTimeFrame), _playableRoot(wiring.playableRoot),
          _button(wiring.button) {}

    Engine::Signal<> OnClicked;

    /// Unix seconds of the game clock from which a video may be played. The button waits no longer than a video's
    /// interval, though the clock be set back behind the last video.
    void UpdateNextPlayableTime(std::int64_t playableTime);

private:
    void OnCreate() override;
    void OnDestroy() override { ClearTimer(); }

    /// Seconds until a video may be played, the playable time brought within an interval of now first.
    std::int64_t RemainingWait();
    void UpdateRemainTime();
    void SetPlayable(bool playable);
    void ClearTimer() { _timer.Stop(); }

    Label& _remainTime;
    Engine::Object& _remainTimeFrame;
    Engine::Object& _playableRoot;
    SafeButton& _button;
    std::int64_t _nextPlayableTime = 0;
    Engine::Handle _timer;
};

} // namespace Vantor
