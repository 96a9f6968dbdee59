/*
 * Connects AppMetrica to the shared analytics flow. Configure adds an installer to the service
 * locator, and the installer registers the service for the ad funnel and the level events. The
 * service then needs ResolveDependencies before Initialize, because activation reads both settings
 * objects. Events pass through SendEvent, which reports them, logs them and flushes the vendor's
 * buffer.
 */
#include "sdk/analytics/appmetrica/AppMetricaAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/JsonUtility.h"
#include "sdk/core/Text.h"
#include "sdk/settings/AnalyticsSettings.h"
#include "sdk/settings/CoreSettings.h"
#include "vendors/AppMetrica.h"

namespace sdk {

namespace {

// Adds nothing to its base but a type of its own for this vendor.
class AppMetricaAnalyticsGame final : public EveryLevelAnalyticsGame {
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;
};

class AppMetricaInstaller final : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsAppMetricaEnabled; }
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override { InstallAdFunnel(adsService, *Service()); }
    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override
    {
        gameService.AddAnalyticsGame(std::make_shared<AppMetricaAnalyticsGame>(gameService, *Service()));
    }
};

} // namespace

void AppMetricaAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<AppMetricaInstaller>());
}

void AppMetricaAnalyticsService::ResolveDependencies(IServiceLocator& locator)
{
    _appMetricaSettings = locator.Resolve<AppMetricaSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
}

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize AppMetrica");
    // Both settings pointers are null until ResolveDependencies has run. Success is announced
    // straight after this call, without waiting for an answer from the vendor.
    vendors::AppMetrica().Activate({_appMetricaSettings->ApiKey, _loggingSettings->IsExternalSdkInfoLogEnabled()});
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEvent(const std::string& eventName, const Parameters& properties)
{
    // A blank name is dropped silently, before the vendor or the log sees it.
    if (IsBlank(eventName))
        return;
    // Without parameters the event goes out by name alone, so no empty JSON object is attached to
    // it.
    if (properties.IsEmpty())
        vendors::AppMetrica().ReportEvent(eventName);
    else
        vendors::AppMetrica().ReportEvent(eventName, JsonUtility::Serialize(properties));
    Halvoren::GetLogger().LogEvent(ServiceName(), eventName, properties);
    // Asks for sending after each event instead of leaving it in the buffer until the vendor's own
    // next dispatch.
    vendors::AppMetrica().SendEventsBuffer();
}

} // namespace sdk
