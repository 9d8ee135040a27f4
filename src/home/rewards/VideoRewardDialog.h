#pragma once

#include "ads/VideoAd.h"
#include "framework/ui/stack/BaseWindow.h"
#include "framework/ui/widgets/WithSound.h"

namespace Vantor {

class LoadingOverlay;
class SafeButton;

/// The rewarded video's window: a play button and a close button.
class VideoRewardView final : public WindowViewWithSound {
public:
    struct Wiring {
        SafeButton& playButton;
        SafeButton& closeButton;
    };

    VideoRewardView(const WindowViewWithSound::Wiring& window, const Wiring& wiring);

    Engine::Signal<> OnPlay;
    Engine::Signal<> OnClosed;

private:
    void OnCreate() override;

    SafeButton& _playButton;
    SafeButton& _closeButton;
};

/// Plays a rewarded video on request. One watched to its end pays points and starts the wait for the next.
class VideoRewardPresenter final : public WindowPresenter, public VideoAd::IVideoAdHandler {
public:
    struct Wiring {
        VideoRewardView& view;
        LoadingOverlay& loadingOverlay;
    };

    explicit VideoRewardPresenter(const Wiring& wiring) : _view(wiring.view), _loadingOverlay(wiring.loadingOverlay) {}

    void Initialize();

    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

    void OnAdFailed(VideoAd::FailReason reason) override;
    void OnAdSucceeded(bool playCompletely) override;
    void OnAdOpened() override;

private:
    void OnCreate() override;

    void SetViewEvents();
    void OnPlay();
    /// Pays, starts the wait for the next video, saves, and closes the window beneath the payout.
    void OnVideoCompleted();

    VideoRewardView& _view;
    LoadingOverlay& _loadingOverlay;
};

class VideoRewardDialog final : public BaseWindow<VideoRewardPresenter, VideoRewardView> {
public:
    using BaseWindow::BaseWindow;

    void Initialize() { Presenter().Initialize(); }
};

} // namespace Vantor
