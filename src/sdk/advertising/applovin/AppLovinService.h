#pragma once

#include "engine/scene/Routine.h"
#include "sdk/advertising/AdType.h"
#include "sdk/advertising/IAdvertisingService.h"
#include "sdk/core/BindInfo.h"
#include "vendors/Mediation.h"

namespace sdk {

class AdvertisementWaterfalls;
struct AppLovinSdkSettings;

/// The mediation's name for one kind of ad.
vendors::AdFormat FormatOf(AdType adType);

/// A header bidder, which bids once for each kind of ad, before the mediation first loads that kind.
class IAppLovinCustomAdapter {
public:
    virtual ~IAppLovinCustomAdapter() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsRequested(AdType adType) const = 0;
    /// Ends when the mediation has been given the outcome, or the bid has timed out.
    virtual engine::Routine RequestAd(AdType adType, std::string adUnitId) = 0;
};

/// Starts the mediation and then its ad modules. Without a network it answers `Warning` at once, so that the start-up
/// goes on, and `Success` when the mediation has come up after all.
class AppLovinAdvertisingServiceImplementor final : public AbstractInitializable,
                                                    public IAdvertisingService,
                                                    public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string_view ServiceName() const override;
    std::string ServiceVersion() const override { return vendors::Mediation().Version(); }
    std::span<IEventAds* const> SupportedAdsModules() const override { return _supportedAdsModules; }
    void ValidateIntegration() override;

    // The locator owns what is added.
    void AddModule(IEventAds& module) { _supportedAdsModules.push_back(&module); }
    void AddCustomAdapter(IAppLovinCustomAdapter& adapter) { _customAdapters.push_back(&adapter); }
    std::span<IAppLovinCustomAdapter* const> CustomAdapters() const { return _customAdapters; }

    const AppLovinSdkSettings& GetSettings() const { return *_appLovinSdkSettings; }
    AdvertisementWaterfalls& Waterfalls() const { return *_advertisementWaterfalls; }

private:
    void ConfigureMediation() const;
    std::vector<std::string> CollectAdUnitIds() const;
    void StartFacebookAdapter() const;
    void SetPreInitParameters() const;
    void SetPostInitParameters(vendors::AdFormat format, std::string_view label) const;
    void OnSdkInitialized_Handler(const vendors::MediationConfiguration& configuration);

    IServiceLocator* _serviceLocator = nullptr;
    const AppLovinSdkSettings* _appLovinSdkSettings = nullptr;
    AdvertisementWaterfalls* _advertisementWaterfalls = nullptr;
    std::vector<IEventAds*> _supportedAdsModules;
    std::vector<IAppLovinCustomAdapter*> _customAdapters;
    bool _isInitialized = false;
    engine::Subscriptions _sdkStart; ///< Ends once the mediation has started well.
};

} // namespace sdk
