#pragma once

#include "sdk/advertising/AdType.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/Installers.h"

namespace sdk {

class IAnalyticsAds;
class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsUserService;
struct AnalyticsSettings;

/// The part of a vendor's installer that does not depend on the vendor's types.
class AnalyticsInstallerBase : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const final { return InstallerPriority::AnalyticsService; }

protected:
    /// The vendor's switch.
    virtual bool IsEnabled(const AnalyticsSettings& settings) const = 0;

    // Once the vendor has started, these register its objects with the fan-out services.
    virtual void InstallAnalyticsAds(IAnalyticsAdsService& /*adsService*/) {}
    virtual void InstallAnalyticsGame(IAnalyticsGameService& /*gameService*/) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService& /*userService*/) {}

    /// Registers `ads` for a kind of ad, if advertising has that kind.
    void InstallAdType(std::shared_ptr<IAnalyticsAds> ads, AdType adType) const;
    /// Registers the ready-made reports of the mediation and of every step of every ad.
    void InstallAdFunnel(IAnalyticsAdsService& adsService, IAnalytics& service) const;
    void AwaitStart(IAnalytics& service);

private:
    void OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status);

    engine::Subscriptions _serviceStart; ///< Ends once the service has started.
};

/// Base of the vendors' installers: binds the service of a vendor that is switched on.
template<class VendorSettings, class VendorService>
class AbstractAnalyticsInstaller : public AnalyticsInstallerBase {
protected:
    void InstallServices() override
    {
        IServiceLocator& locator = GetServiceLocator();
        const auto* settings = locator.Resolve<AnalyticsSettings>();
        if (settings && locator.Resolve<VendorSettings>() && IsEnabled(*settings)) {
            locator.Bind<VendorService>().AsSingleton();
            AwaitStart(*Service());
        }
    }

    /// Null when the vendor is off.
    VendorService* Service() const { return GetServiceLocator().template Resolve<VendorService>(); }
};

} // namespace sdk
