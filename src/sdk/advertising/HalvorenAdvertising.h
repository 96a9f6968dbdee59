#pragma once

#include "engine/core/Event.h"
#include "sdk/advertising/AdActionParams.h"

namespace sdk {

/// The game's one door to advertising. Until the advertising module is installed, requests are logged and dropped
/// and nothing is available. A refused show is told to its callback alone, not through the events.
class HalvorenAdvertising : public engine::Object {
public:
    static constexpr std::string_view AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    /// Also on each refresh of the banner.
    static inline engine::Event<AdType> OnAdLoaded;
    static inline engine::Event<AdType> OnAdTryShow;
    static inline engine::Event<AdType> OnAdOpened;
    static inline engine::Event<AdType> OnAdClosed;
    static inline engine::Event<AdType> OnAdClicked;
    /// In place of OnAdOpened and OnAdClosed.
    static inline engine::Event<AdType> OnAdShowFailed;
    /// Before the video's OnAdClosed.
    static inline engine::Event<> OnRewardedVideoAdRewarded;

    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static void ShowRewardVideo(const std::string& placement, AdResultCallback resultAction = {});
    static void ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction = {});
    /// The banner then shows whenever it can, until HideBanner.
    static void DisplayBanner(const std::string& placement, AdResultCallback resultAction = {});
    static void HideBanner(AdResultCallback resultAction = {});
    /// A kind is unavailable until each LockAd has met its UnlockAd.
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static void ValidateIntegration();

    // The placement of each kind's latest show request; "Unknown" before the first.
    static std::string BannerPlacement();
    static std::string InterstitialPlacement();
    static std::string RewardPlacement();
    static bool IsVideoAdsShowing();

    /// The first instance, made by the advertising module, turns the manager's events into the static ones.
    HalvorenAdvertising();
    /// Undoes that, and drops every handler of the static events.
    void Dispose();

private:
    static inline engine::Ref<HalvorenAdvertising> _instance;
    engine::Subscriptions _managerEvents; ///< The first instance's.
};

} // namespace sdk
