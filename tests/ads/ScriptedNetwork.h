/*
 * Stands in for the ad network and turns what the code under test asks of it into a list of lines
 * such as "1.50 show banner". Starting, loading, showing and hiding go through one private method
 * that stamps them with unscaled time; the remaining calls leave no line. Its answers come from
 * the public fields, which no request changes, so a load makes nothing ready until the test says
 * so.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Tests {

/// A network that does only what the test makes it do, and notes each request with the real time it came at.
class ScriptedNetwork final : public Engine::AdNetwork {
public:
    void SetVerboseLogging(bool) override {}
    void SetSdkKey(std::string_view) override {}
    void Initialize() override { Note("start"); }
    bool IsInitialized() const override { return isInitialized; }

    void CreateBanner(std::string_view, BannerPosition, bool) override {}
    void SetBannerBackgroundColor(std::string_view, Engine::Color) override {}
    void StartBannerAutoRefresh(std::string_view) override {}
    void ShowBanner(std::string_view) override { Note("show banner"); }
    void HideBanner(std::string_view) override { Note("hide banner"); }
    float AdaptiveBannerHeight(float) const override { return bannerHeight; }
    float ScreenDensity() const override { return 1; }

    void LoadInterstitial(std::string_view) override { Note("load interstitial"); }
    bool IsInterstitialReady(std::string_view) const override { return interstitialReady; }
    void ShowInterstitial(std::string_view) override { Note("show interstitial"); }

    void LoadRewardedAd(std::string_view) override { Note("load video"); }
    bool IsRewardedAdReady(std::string_view) const override { return videoReady; }
    void ShowRewardedAd(std::string_view) override { Note("show video"); }

    // Empties the list as it returns it, so a second call gives just the requests made since the
    // first.
    std::vector<std::string> Take() { return std::exchange(requests, {}); }

    // Stays as the test sets it: Initialize() notes the request but does not touch this.
    bool isInitialized = true;
    bool interstitialReady = false;
    bool videoReady = false;
    float bannerHeight = 50;

private:
    void Note(std::string_view request) {
        requests.push_back(fmt::format("{:.2f} {}", Engine::Time::Now(Engine::TimeMode::Unscaled), request));
    }

    std::vector<std::string> requests;
};

} // namespace Tests
