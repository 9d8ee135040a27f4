#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Vantor {

/// The rewarded video. A screen asks for one with `ShowVideo` and hears how it went through `IVideoAdHandler`.
class VideoAd final : public Engine::Component {
public:
    enum class FailReason {
        /// No video could be loaded.
        Load = 0,
        /// A video failed to show.
        Show = 1,
    };

    /// A screen that asks for a video. It must be a component, or something else that a `Ref` can follow.
    class IVideoAdHandler {
    public:
        virtual void OnAdFailed(FailReason reason) = 0;
        /// The video has closed; `playCompletely` when it was watched to its end, which earns the reward.
        virtual void OnAdSucceeded(bool playCompletely) = 0;
        /// The video is on screen.
        virtual void OnAdOpened() = 0;

    protected:
        ~IVideoAdHandler() = default;
    };

    /// Failures in a row that are tried again, 2, 4, 8 and 16 s later; the next one gives up.
    static constexpr int MAX_RETRY = 4;

    /// Follows the network's events.
    void Initialize();
    /// With `autoDisplay`, the video shows as soon as it has loaded.
    void PreLoad(bool autoDisplay);
    void PreLoadIfNeeded(bool autoShow);
    void Retry() { PreLoad(_autoDisplay); }

    /// Plays a video for `handler`, which then hears exactly one outcome, `OnAdSucceeded` or `OnAdFailed`, unless it
    /// is destroyed or its screen leaves the stack first: then it hears nothing more, and no video shows for it. A
    /// request made while another waits ends that one with `OnAdFailed`.
    void ShowVideo(IVideoAdHandler& handler);

private:
    void OnLoaded(const std::string& unitId);
    void OnLoadFailed(const std::string& unitId);
    void OnFailedToDisplay(const std::string& unitId);
    void OnDisplayed(const std::string& unitId);
    void OnReceivedReward(const std::string& unitId);
    void OnClosed(const std::string& unitId);

    /// The requester, or null when there is none, it has gone away or its screen has closed; then nothing shows by
    /// itself any more.
    IVideoAdHandler* Requester();
    /// Hands the requester its outcome and forgets it.
    void GiveUp(FailReason reason);
    void RetryAfter(int attempt);

    IVideoAdHandler* _handler = nullptr;
    Engine::Owner _handlerOwner = nullptr;
    std::int64_t _requestNumber = 0;
    bool _isCompletelyPlayed = false;
    /// Failed loads since the last load that succeeded.
    int _retryCount = 0;
    /// Failed displays since the last video that showed, or the last request. A load that succeeds leaves this, or
    /// a video that loads and then never shows would be tried for ever.
    int _displayFailureCount = 0;
    bool _autoDisplay = false;
    Engine::Handle _retryTimer;
};

} // namespace Vantor
