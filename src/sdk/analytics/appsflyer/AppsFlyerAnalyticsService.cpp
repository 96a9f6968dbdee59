/*
 * Connects AppsFlyer in two stages. While the installers run, PreInitialize creates the conversion
 * listener, binds it in the service locator and initializes the SDK; Initialize later starts the
 * SDK and its revenue connector. The installer depends on that order, as it resolves the bound
 * listener to register it as a conversion source. Ad revenue takes its own path to the revenue
 * connector, while milestones and other events go through SendEvent.
 */
#include "sdk/analytics/appsflyer/AppsFlyerAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/Milestones.h"
#include "sdk/analytics/appsflyer/AppsFlyerListener.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"
#include "sdk/settings/Settings.h"

#include <fmt/format.h>

namespace sdk {

using vendors::AppsFlyer;
using vendors::RevenueMediation;

namespace {

// An unknown name is logged as an error but still yields CustomMediation, so the revenue is
// reported all the same. The editor's name gives the same result without the error.
RevenueMediation MediationOf(const std::string& name)
{
    if (name == HalvorenConstants::IronSourceServiceName)
        return RevenueMediation::IronSource;
    if (name == HalvorenConstants::AppLovinServiceName)
        return RevenueMediation::AppLovinMax;
    if (name != HalvorenConstants::EditorServiceName)
        Halvoren::GetLogger().LogError("Not supported mediation: " + name + ".");
    return RevenueMediation::CustomMediation;
}

class AppsFlyerAnalyticsAds final : public AbstractAnalyticsAds {
    using AbstractAnalyticsAds::AbstractAnalyticsAds;

    // Revenue goes directly to the connector and not through SendEvent, so it is logged here under
    // a name of its own.
    void SendAdImpressionReceived(IAdActionParams& params) override
    {
        AppsFlyer().LogAdRevenue(params.AdNetworkName, MediationOf(params.MediationName), params.Revenue, "USD");
        Halvoren::GetLogger().LogEvent("AppsFlyer (Revenue SDK Connector)",
                                       fmt::format("Mediation: {}, AdNetwork: {}, Revenue: {}", params.MediationName,
                                                   params.AdNetworkName, params.Revenue),
                                       Parameters());
    }
};

class AppsFlyerInstaller final : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsAppsFlyerEnabled; }

    void InstallServices() override
    {
        AbstractAnalyticsInstaller::InstallServices();
        // There may be no service after the base's step, and then there is nothing to set up.
        if (Service())
            Service()->PreInitialize();
    }

    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override
    {
        // One object is shared by the three ad types, so whatever it keeps between calls is common
        // to them.
        const auto ads = std::make_shared<AppsFlyerAnalyticsAds>(adsService, *Service());
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            InstallAdType(ads, adType);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override
    {
        gameService.AddAnalyticsGame(std::make_shared<MilestoneAnalyticsGame>(gameService, *Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& userService) override
    {
        // Works only after PreInitialize, which binds the listener that is resolved here.
        AppsFlyerListener& listener = *GetServiceLocator().Resolve<AppsFlyerListener>();
        userService.RegisterConversionSource(listener);
        // The vendors that take the data start after this one.
        Halvoren::GetModulesInitializer()->OnModuleInitialized.Subscribe(listener, [&listener](ModuleType module) {
            // Other modules raise the same event, so the type is checked. Conversion data that
            // arrives before this moment stays held in the listener.
            if (module == ModuleType::Analytics)
                listener.StartForwarding();
        });
    }
};

} // namespace

void AppsFlyerAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<AppsFlyerInstaller>());
}

void AppsFlyerAnalyticsService::ResolveDependencies(IServiceLocator& locator)
{
    // The locator is kept, not just used, because PreInitialize binds into it and Initialize
    // resolves from it. It must outlive those calls.
    _serviceLocator = &locator;
    _appsFlyerSettings = locator.Resolve<AppsFlyerSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
    _privacyPolicySettings = locator.Resolve<PrivacyPolicySettings>();
}

bool AppsFlyerAnalyticsService::IsAdMobEnabled() const
{
    // Missing privacy settings count as the consent form not being used.
    return _privacyPolicySettings && _privacyPolicySettings->UseAdMobConsentForm;
}

void AppsFlyerAnalyticsService::PreInitialize()
{
    Halvoren::GetLogger().LogInfo("PreInitialize AppsFlyer");
    // Logging is set before InitSdk so that the initialization itself is covered by it.
    AppsFlyer().SetDebugLogging(_loggingSettings->IsExternalSdkInfoLogEnabled());
    AppsFlyer().SetRevenueConnectorDebugLogging(_loggingSettings->IsExternalSdkInfoLogEnabled());

    // The listener has to exist before InitSdk, which takes it as the receiver of conversion data.
    // Its object is kept across scenes because that data may arrive after the first scene is gone.
    engine::GameObject& object = engine::GameObject::Create(ListenerObjectName);
    _appsFlyerListener = object.AddComponent<AppsFlyerListener>();
    object.KeepAcrossScenes();
    _serviceLocator->Bind<AppsFlyerListener>().FromInstance(*_appsFlyerListener);

    AppsFlyer().InitSdk(_appsFlyerSettings->AndroidDevKey, _appsFlyerSettings->IosAppId, _appsFlyerListener);
    // The choice between the two consent sources is made before StartSdk, so it is in place when
    // the SDK starts. With the consent form in use, the vendor collects the TCF data itself.
    if (IsAdMobEnabled())
        AppsFlyer().EnableTcfDataCollection();
    else
        AppsFlyer().SetConsentForNonGdprUser();
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize AppsFlyer (StartSdk)");
    // Needs the listener made by PreInitialize. Its object is moved under the analytics parent
    // only now, when the manager's settings are resolved.
    _appsFlyerListener->Host().SetParent(_serviceLocator->Resolve<AnalyticsManagerSettings>()->ParentGameObject);
    AppsFlyer().StartSdk();
    AppsFlyer().StartRevenueConnector();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppsFlyerAnalyticsService::SendEvent(const std::string& eventName, const Parameters& properties)
{
    if (IsBlank(eventName))
        return;
    // The vendor takes a list of text pairs, so an integer 5 goes out as "5". The log below still
    // gets the original typed values.
    vendors::IAppsFlyer::EventValues values;
    for (const auto& [key, value] : properties)
        values.emplace_back(key, value.ToString());
    AppsFlyer().SendEvent(eventName, values);
    Halvoren::GetLogger().LogEvent(ServiceName(), eventName, properties);
}

} // namespace sdk
