#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/services/AdNetwork.h"

#include <optional>
#include <string>

namespace Engine {
class Object;
}

namespace Desktop {

/// The desktop's ad network: the app's own ads, drawn by templates that the game registers, with no network and no
/// tracking. It behaves like a real one: it takes a moment to start and to load, and reports every event on a later
/// frame. A full-screen ad lies over everything and takes all input until it closes.
class HouseAdNetwork final : public Engine::AdNetwork {
public:
    static constexpr char BANNER_TEMPLATE[] = "HouseAds/Banner";
    static constexpr char INTERSTITIAL_TEMPLATE[] = "HouseAds/Interstitial";
    static constexpr char REWARDED_TEMPLATE[] = "HouseAds/RewardedVideo";

    struct Options {
        /// The native screen, in pixels, and its density.
        Engine::Size screen{540, 960};
        float dpi = 160;
        // Seconds of real time.
        double startSeconds = 0.5;
        double loadSeconds = 1;
        double interstitialLockSeconds = 2;
        double videoSeconds = 5;
    };

    explicit HouseAdNetwork(const Options& options) : _options(options) {}

    void SetVerboseLogging(bool) override {}
    void SetSdkKey(std::string_view) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    void CreateBanner(std::string_view unitId, BannerPosition position, bool adaptive) override;
    void SetBannerBackgroundColor(std::string_view unitId, Engine::Color color) override;
    void StartBannerAutoRefresh(std::string_view) override {}
    void ShowBanner(std::string_view unitId) override;
    void HideBanner(std::string_view unitId) override;
    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override { return _options.dpi / 160; }

    void LoadInterstitial(std::string_view unitId) override { Load(_interstitial, unitId); }
    bool IsInterstitialReady(std::string_view unitId) const override { return _interstitial.IsReady(unitId); }
    void ShowInterstitial(std::string_view unitId) override { Show(_interstitial, unitId); }

    void LoadRewardedAd(std::string_view unitId) override { Load(_rewarded, unitId); }
    bool IsRewardedAdReady(std::string_view unitId) const override { return _rewarded.IsReady(unitId); }
    void ShowRewardedAd(std::string_view unitId) override { Show(_rewarded, unitId); }

    /// The full-screen ad on show, if any.
    Engine::AdFace* FullScreenFace() const;
    /// Whether the full-screen ad on show may be closed without losing anything: its lock or its clip has run out.
    bool HasPlayedOut() const;

private:
    enum class State { Empty, Loading, Ready, Showing };

    struct Slot {
        bool IsReady(std::string_view id) const { return state == State::Ready && id == unitId; }

        bool isRewarded = false;
        FullScreenEvents* events = nullptr;
        std::string unitId;
        State state = State::Empty;
        Engine::Ref<Engine::AdFace> face;
        Engine::Handle timer;
        double opensAt = 0;
        bool hasPaid = false;
    };

    /// Raises `event` at the start of the next frame.
    static void Post(const Event& event, const std::string& unitId);
    void Load(Slot& slot, std::string_view unitId);
    void Show(Slot& slot, std::string_view unitId);
    void Tick(Slot& slot);
    void Close(Slot& slot);

    Options _options;
    bool _isInitialized = false;
    bool _isStarting = false;
    std::string _bannerId;
    std::optional<Engine::Color> _bannerColor;
    Engine::Ref<Engine::AdFace> _banner;
    Slot _interstitial{.isRewarded = false, .events = &InterstitialEvents()};
    Slot _rewarded{.isRewarded = true, .events = &RewardedEvents()};
};

} // namespace Desktop
