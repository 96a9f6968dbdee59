/*
 * Delays a vendor's registration until its service has started, then lets the vendor's installer
 * add its objects to the ads, game and user services. AwaitStart subscribes to the start, and the
 * handler calls the Install hooks once. InstallAdFunnel is a helper for those hooks that registers
 * the ready-made ad reports.
 */
#include "sdk/analytics/AnalyticsInstaller.h"

#include "sdk/analytics/AdFunnel.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/settings/AdvertisingSettings.h"

namespace sdk {

void AnalyticsInstallerBase::AwaitStart(IAnalytics& service)
{
    _serviceStart.Add(
        service.OnServiceInitialized.Subscribe(this, &AnalyticsInstallerBase::OnServiceInitialized_Handler));
}

void AnalyticsInstallerBase::OnServiceInitialized_Handler(IInitializable& /*service*/, InitializationStatus status)
{
    // A failed start keeps the subscription, so a later success can still install the vendor.
    if (status != InitializationStatus::Success)
        return;
    // Ended before installing, so that a repeated success does not register the vendor's objects
    // again.
    _serviceStart.Clear();

    const IAnalyticsManager& manager = *GetServiceLocator().Resolve<IAnalyticsManager>();
    // Null when no ads are enabled; the game and user services come as references and are always
    // used.
    if (IAnalyticsAdsService* adsService = manager.GetAnalyticsAdsService())
        InstallAnalyticsAds(*adsService);
    InstallAnalyticsGame(manager.GetAnalyticsGameService());
    InstallAnalyticsUser(manager.GetAnalyticsUserService());
}

void AnalyticsInstallerBase::InstallAdType(std::shared_ptr<IAnalyticsAds> ads, AdType adType) const
{
    // A kind that is switched off gets no listener, and `ads` is released on return.
    if (GetServiceLocator().Resolve<AdvertisingSettings>()->IsAdTypeEnabled(adType))
        GetServiceLocator().Resolve<IAnalyticsAdsService>()->AddAnalyticsAds(std::move(ads), adType);
}

void AnalyticsInstallerBase::InstallAdFunnel(IAnalyticsAdsService& adsService, IAnalytics& service) const
{
    IAnalyticsGameService& gameService = GetServiceLocator().Resolve<IAnalyticsManager>()->GetAnalyticsGameService();
    adsService.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(service));
    InstallAdType(std::make_shared<AnalyticsBannerAdsWithCounters>(service), AdType::Banner);
    // Each kind gets its own object because the ad number and retry count live in it.
    for (const AdType adType : {AdType::Interstitial, AdType::RewardedVideo})
        InstallAdType(std::make_shared<AnalyticsFullScreenAdsWithCounters>(gameService, service, adType), adType);
}

} // namespace sdk
