/*
 * Starts the GameAnalytics vendor and links it to the ad mediations that the settings enable.
 * Configure registers an installer with the service locator, and the service later takes its
 * settings from that locator during Initialize. ResolveDependencies therefore has to run first, as
 * it stores the locator.
 */
#include "sdk/analytics/game_analytics/GameAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/platform/EngineResourcesUtility.h"
#include "sdk/settings/Settings.h"
#include "vendors/GameAnalytics.h"

namespace sdk {

namespace {

// Adds no ad, game or user reports of its own, in contrast to OrvAnalyticsInstaller, because the
// service takes no events.
class GameAnalyticsInstaller final : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsGameAnalyticsEnabled; }
};

} // namespace

void GameAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<GameAnalyticsInstaller>());
}

void GameAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize GameAnalytics");
    auto* configuration = EngineResourcesUtility::LoadAndInstantiatePrefab<vendors::GameAnalyticsObject>(TEMPLATE);
    // Only the parenting depends on the prefab having loaded. The vendor is initialized either
    // way, and then receives a null configuration.
    if (configuration)
        configuration->Host().SetParent(_serviceLocator->Resolve<AnalyticsManagerSettings>()->ParentGameObject);

    vendors::IGameAnalytics& vendor = vendors::GameAnalytics();
    vendor.SetInfoLogging(_serviceLocator->Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled());
    vendor.Initialize(configuration);
    // Advertising settings are optional: without them neither mediation is followed. The two flags
    // are independent, so both subscriptions can be made.
    if (const auto* advertising = _serviceLocator->Resolve<AdvertisingSettings>()) {
        if (advertising->IsIronSourceEnabled)
            vendor.SubscribeIronSourceImpressions();
        if (advertising->IsAppLovinEnabled)
            vendor.SubscribeMaxImpressions();
    }
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

// The event is dropped, and the log entry is its only trace.
void GameAnalyticsService::SendEvent(const std::string&, const Parameters&)
{
    Halvoren::GetLogger().LogError("GameAnalytics event sending not supported");
}

} // namespace sdk
