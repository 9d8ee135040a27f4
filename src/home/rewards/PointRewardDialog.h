#pragma once

#include "ads/VideoAd.h"
#include "framework/ui/widgets/WithSound.h"

#include <string_view>

namespace Engine {
class SdfText;
}

namespace Vantor {

class Label;
class LoadingOverlay;
class SafeButton;

/// The points built up while the player was away. OK takes them; a video watched to its end multiplies them. The back
/// key does nothing: the player has to choose.
class PointRewardDialog final : public DialogBoxBaseWithSound, public VideoAd::IVideoAdHandler {
public:
    struct Wiring {
        Engine::SdfText& count;
        Label& title;
        /// The video's offer.
        Label& adDescription;
        SafeButton& okButton;
        SafeButton& adButton;
        LoadingOverlay& loadingOverlay;
    };

    PointRewardDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring);

    void Initialize(int point);
    /// For an offer without a video: the text shown in its place, or none.
    void HideAdButton(std::string_view alternativeDescription);

    void OnReceiveBackKeyEvent() override {}

    void OnAdFailed(VideoAd::FailReason reason) override;
    void OnAdSucceeded(bool playCompletely) override;
    void OnAdOpened() override;

    /// What a video watched to its end does.
    void OnVideoCompleted();

private:
    void OnOkClicked();
    void OnAdClicked();
    /// Credits the points, with the video's bonus or without, and saves.
    void ApplyPoint(bool withBonus);
    void Close();

    Engine::SdfText& _count;
    Label& _title;
    Label& _adDescription;
    SafeButton& _okButton;
    SafeButton& _adButton;
    LoadingOverlay& _loadingOverlay;
    int _basePoint = 0;
};

} // namespace Vantor
