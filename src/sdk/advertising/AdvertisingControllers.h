#pragma once

// One controller for each kind of ad. It picks the module that shows an ad, and turns the modules' events into log
// lines, analytics reports, its own events and the caller's result.

#include "sdk/advertising/AdModules.h"
#include "sdk/advertising/IAdvertisingService.h"

#include <map>

namespace sdk {

class IAnalyticsAds;

/// Calls `callback` unless it is empty. It takes a copy, since the call may replace the stored one.
void ReportResult(AdResultCallback callback, AdActionResultType result);

class AdvertisingController : public engine::Object, public AdLifeEvents {
public:
    engine::Event<IAdActionParams&> OnAdRequested;
    engine::Event<IAdActionParams&> OnAdClick;
    engine::Event<IAdActionParams&> OnAdsFullyWatch;

    /// Listens to each service's module of this kind, and uses it for showing once its service has started.
    void Initialize(std::span<IAdvertisingService* const> services);

    virtual bool IsAvailable(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, AdResultCallback callback) = 0;
    virtual void Hide(AdResultCallback callback) = 0;

    bool IsShowing() const { return _isShowing; }
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }

protected:
    explicit AdvertisingController(AdType adType) : _adType(adType) {}

    virtual void AdvertisingServiceOnAdOpened(IAdActionParams& params);

    std::vector<IEventAds*> _modules;          ///< Of the services that have started. The locator owns them.
    AdResultCallback _advertisingHideCallback; ///< Of the latest show request; a close does not clear it.
    bool _isShowing = false;

private:
    void Listen(IEventAds& module);
    void Report(void (IAnalyticsAds::*step)(IAdActionParams&), IAdActionParams& params) const;

    void OnAdRequested_Handler(IAdActionParams& params);
    void OnAdRespond_Handler(IAdActionParams& params);
    void OnAdTryShow_Handler(IAdActionParams& params);
    void OnImpressionDataReceive_Handler(IAdActionParams& params);
    void OnAdClick_Handler(IAdActionParams& params);
    void OnAdFullyWatch_Handler(IAdActionParams& params);
    void OnAdNeeded_Handler(IAdActionParams& params);
    void OnAdClosed_Handler(IAdActionParams& params);

    AdType _adType;
    std::string _advertisingPlacement = "Unknown";
    IAnalyticsAds* _analyticsAdsService = nullptr; ///< Null when analytics is off.
    /// Each service's, until it has started well.
    std::map<const IInitializable*, engine::Subscriptions> _serviceStarts;
};

class FullScreenController : public AdvertisingController {
public:
    /// Asking also reports that an ad is needed.
    bool IsAvailable(const std::string& placement) final { return FindAvailable(placement) != nullptr; }
    /// The callback hears `NotAvailable` at once, `Error` when the ad fails to open, or else how it was closed.
    void Show(const std::string& placement, AdResultCallback callback) final;
    /// Only the player closes such an ad, so this is an error.
    void Hide(AdResultCallback callback) final;

protected:
    FullScreenController(AdType adType, std::string_view hideError)
        : AdvertisingController(adType), _hideError(hideError)
    {}

private:
    FullScreenModuleImplementor* FindAvailable(const std::string& placement) const;

    std::string_view _hideError;
};

class InterstitialController final : public FullScreenController {
public:
    InterstitialController()
        : FullScreenController(AdType::Interstitial, "HideInterstitial method for IInterstitial not implemented")
    {}
};

class RewardedVideoController final : public FullScreenController {
public:
    RewardedVideoController()
        : FullScreenController(AdType::RewardedVideo, "HideRewardedVideo method for IRewardedVideo not implemented")
    {}
};

class BannerController final : public AdvertisingController {
public:
    BannerController() : AdvertisingController(AdType::Banner) {}

    bool IsAvailable(const std::string& /*placement*/) override { return FindAvailable() != nullptr; }
    /// An empty placement keeps the last one. The callback hears `Success` at once when the banner is already showing;
    /// else when it opens, unless another request has come first.
    void Show(const std::string& placement, AdResultCallback callback) override;
    void Hide(AdResultCallback callback) override;

private:
    void AdvertisingServiceOnAdOpened(IAdActionParams& params) override;
    BannerModuleImplementor* FindAvailable() const;

    BannerModuleImplementor* _activeModule = nullptr;
};

} // namespace sdk
