#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <string>
#include <string_view>

namespace Engine {

/// The ad network that the game's ad units drive. Every event arrives on the main thread, during a frame, and names
/// the ad unit that it concerns.
class AdNetwork : public Service<AdNetwork> {
public:
    using Event = Signal<const std::string&>;

    /// What a full-screen format reports, in the order in which it usually happens.
    struct FullScreenEvents {
        Event OnLoaded;
        Event OnLoadFailed;
        Event OnDisplayed;
        Event OnDisplayFailed;
        Event OnClicked;
        /// The ad has closed.
        Event OnHidden;
        /// Rewarded videos only: the player saw it to the end, before it closed.
        Event OnReceivedReward;
    };

    enum class BannerPosition { TopCenter, BottomCenter };

    virtual ~AdNetwork() = default;

    /// Raised once, some time after `Initialize`.
    Signal<> OnInitialized;
    FullScreenEvents& InterstitialEvents() { return _interstitial; }
    FullScreenEvents& RewardedEvents() { return _rewarded; }

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateBanner(std::string_view unitId, BannerPosition position, bool adaptive) = 0;
    virtual void SetBannerBackgroundColor(std::string_view unitId, Color color) = 0;
    virtual void StartBannerAutoRefresh(std::string_view unitId) = 0;
    virtual void ShowBanner(std::string_view unitId) = 0;
    virtual void HideBanner(std::string_view unitId) = 0;
    /// In density-independent pixels, for a banner `width` of them wide; -1 is the screen's full width.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels of the screen's native resolution per density-independent pixel.
    virtual float ScreenDensity() const = 0;

    virtual void LoadInterstitial(std::string_view unitId) = 0;
    virtual bool IsInterstitialReady(std::string_view unitId) const = 0;
    virtual void ShowInterstitial(std::string_view unitId) = 0;

    virtual void LoadRewardedAd(std::string_view unitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view unitId) const = 0;
    virtual void ShowRewardedAd(std::string_view unitId) = 0;

private:
    FullScreenEvents _interstitial;
    FullScreenEvents _rewarded;
};

/// The face of an ad that the host draws itself: the component at the root of the template that the host loads for
/// each format. The host decides when it may close and when it has paid.
class AdFace : public Component {
public:
    /// Runs its hooks before the game's, so that it can claim the back key.
    static constexpr int EXECUTION_ORDER = -2000;

    /// The face raises this when the player leaves the ad, with its close button or the back key.
    Signal<> OnCloseClicked;
    /// And this when the player taps the ad itself.
    Signal<> OnAdClicked;

    /// Whole seconds left until the ad may close or pays; 0 once it has.
    virtual void ShowSecondsLeft(int seconds) = 0;
    virtual void SetClosable(bool closable) = 0;
    /// Of what lies around a banner.
    virtual void SetBackgroundColor(const Color& color) = 0;
};

} // namespace Engine
