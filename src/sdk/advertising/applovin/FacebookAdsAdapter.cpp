#include "sdk/advertising/applovin/FacebookAdsAdapter.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/facebook/FacebookAnalyticsService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"
#include "sdk/core/Logger.h"
#include "sdk/settings/AdvertisingSettings.h"

namespace sdk {

using vendors::AudienceNetwork;

namespace {

class FacebookAdsAdapter final : public IFacebookAdsAdapter {
    void SetDataProcessingOptions() override
    {
        Halvoren::GetLogger().LogInfo("Enable Facebook Audience Network LDU");
        AudienceNetwork().SetDataProcessingOptions(FacebookSDKConstants::LimitedDataUse());
    }

    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        Halvoren::GetLogger().LogInfo("Initializing Facebook Ads Adapter: " + AudienceNetwork().BuildVersion());
        AudienceNetwork().Initialize();
    }

    bool _isInitialized = false;
};

class FacebookAdsAdapterInstaller final : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void InstallServices() override
    {
        const auto* advertising = GetServiceLocator().Resolve<AdvertisingSettings>();
        if (advertising && (advertising->IsIronSourceEnabled || advertising->IsAppLovinEnabled))
            GetServiceLocator().Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>();
    }
};

} // namespace

void FacebookAdsAdapterConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<FacebookAdsAdapterInstaller>());
}

} // namespace sdk
