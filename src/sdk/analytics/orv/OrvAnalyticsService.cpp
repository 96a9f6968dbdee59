/*
 * Connects the OrvAnalytics client to the SDK as one of its analytics services. Configure
 * registers the installer, which attaches the ad, game, heartbeat, user and conversion reports to
 * their services. Those reports send through OrvAnalyticsService, which forwards to the default
 * client. The service must have its dependencies resolved before Initialize, which reads both
 * settings objects.
 */
#include "sdk/analytics/orv/OrvAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/analytics/orv/OrvAnalytics.h"
#include "sdk/analytics/orv/OrvAnalyticsReports.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"
#include "sdk/settings/AnalyticsSettings.h"
#include "sdk/settings/CoreSettings.h"
#include "vendors/AppsFlyer.h"

namespace sdk {

namespace {

class OrvAnalyticsInstaller final : public AbstractAnalyticsInstaller<OrvAnalyticsSettings, OrvAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsOrvAnalyticsEnabled; }
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override { InstallAdFunnel(adsService, *Service()); }

    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override
    {
        // The reports send through the service they are given here. The heartbeat report keeps a
        // plain reference to it, so the service has to outlive the report.
        gameService.AddAnalyticsGame(std::make_shared<OrvAnalyticsGame>(gameService, *Service()));
        gameService.AddAnalyticsHeartbeat(std::make_shared<OrvAnalyticsHeartbeats>(*Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& userService) override
    {
        userService.AddAnalyticsUser(std::make_shared<OrvAnalyticsUser>(*Service()));
        userService.AddAnalyticsConversion(std::make_shared<AnalyticsConversion>(*Service()));
    }
};

} // namespace

void OrvAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<OrvAnalyticsInstaller>());
}

void OrvAnalyticsService::ResolveDependencies(IServiceLocator& locator)
{
    _orvAnalyticsSettings = locator.Resolve<OrvAnalyticsSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
}

// The tracking flag goes only to the base class, and the client is configured the same way
// whatever its value.
void OrvAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize OrvAnalytics");
    OrvAnalytics& client = OrvAnalytics::Instance();
    // Comes before EnableLog, so whether this call is logged still depends on the kind of build.
    // The lines that follow obey the settings.
    client.SetServer(_orvAnalyticsSettings->PlatformServerName());
    client.EnableLog(_loggingSettings->IsExternalSdkInfoLogEnabled());
    client.SetPrivacyRestrictionCoppa(false);
    // The server, log and COPPA settings are all in place before this call. The tracking id is the
    // AppsFlyer device id as it reads at this moment.
    client.Init(_orvAnalyticsSettings->PlatformApiKey(), vendors::AppsFlyer().DeviceId());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void OrvAnalyticsService::SendEvent(const std::string& eventName, const Parameters& properties)
{
    // A blank name is dropped silently, and neither the client nor the SDK log sees it. Any other
    // event goes to the client first and is then logged.
    if (IsBlank(eventName))
        return;
    OrvAnalytics::Instance().SendEvent(eventName, properties);
    Halvoren::GetLogger().LogEvent(ServiceName(), eventName, properties);
}

void OrvAnalyticsService::SetAbProperties(const std::string& evt, const Parameters& properties)
{
    OrvAnalytics::Instance().SetAbProperties(evt, properties);
}

void OrvAnalyticsService::RemoveAbProperties()
{
    OrvAnalytics::Instance().RemoveAbProperties();
}

void OrvAnalyticsService::SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds)
{
    OrvAnalytics::Instance().SetMinTimeBetweenSessionsMillis(milliseconds);
}

} // namespace sdk
