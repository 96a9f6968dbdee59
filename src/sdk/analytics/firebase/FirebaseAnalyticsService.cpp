/*
 * Connects Firebase as a receiver of ad revenue and milestones. Initialize asks the vendor to
 * check the platform's services, and the answer comes back through a callback that queues the rest
 * on the main thread dispatcher. There the readiness event is raised and the service's result
 * announced. SendEvent converts each parameter to a type the vendor accepts before logging the
 * event.
 */
#include "sdk/analytics/firebase/FirebaseAnalyticsService.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsInstaller.h"
#include "sdk/analytics/Milestones.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/settings/AnalyticsSettings.h"
#include "sdk/settings/CoreSettings.h"
#include "vendors/Firebase.h"

namespace sdk {

using vendors::DependencyStatus;
using vendors::Firebase;
using vendors::FirebaseLogLevel;

namespace {

class FirebaseAnalyticsAds final : public AbstractAnalyticsAds {
    using AbstractAnalyticsAds::AbstractAnalyticsAds;

    // The same parameters go out under two names, so one impression yields two events. Adding up
    // revenue over both names would count it twice.
    void SendAdImpressionReceived(IAdActionParams& params) override
    {
        const Parameters impression{{"ad_platform", params.MediationName},
                                    {"ad_source", params.AdNetworkName},
                                    {"ad_unit_name", params.AdTypeName()},
                                    {"ad_format", params.AdFormatName},
                                    {"currency", "USD"},
                                    {"value", params.Revenue}};
        Analytics().SendEvent("ad_impression", impression);
        Analytics().SendEvent("custom_ad_impression", impression);
    }
};

class FirebaseInstaller final : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.IsFirebaseEnabled; }

    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override
    {
        // A single object is registered for the three ad types, and it refers to the service that
        // the installer holds.
        const auto ads = std::make_shared<FirebaseAnalyticsAds>(adsService, *Service());
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            adsService.AddAnalyticsAds(ads, adType);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override
    {
        gameService.AddAnalyticsGame(std::make_shared<MilestoneAnalyticsGame>(gameService, *Service()));
    }
};

// Each As call gives a pointer only if the value holds exactly that type, so the order of the
// tests doesn't affect the result. The vendor's integer is 64 bits wide, hence an int 5 is widened
// to a 64-bit 5, while a boolean matches none of the tests and ends up as text.
vendors::FirebaseParameter ToParameter(const std::string& name, const Value& value)
{
    if (const auto* number = value.As<std::int64_t>())
        return {name, *number};
    if (const auto* number = value.As<double>())
        return {name, *number};
    if (const auto* number = value.As<int>())
        return {name, std::int64_t{*number}};
    return {name, value.ToString()};
}

} // namespace

void FirebaseAnalyticsConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<FirebaseInstaller>());
}

void FirebaseAnalyticsService::ResolveDependencies(IServiceLocator& locator)
{
    // Both are needed by Initialize: the dispatcher carries its callback, and the logging settings
    // are read once the check succeeds.
    _mainThreadDispatcher = locator.Resolve<MainThreadDispatcher>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
}

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    Halvoren::GetLogger().LogInfo("Initialize Firebase");
    Firebase().CheckAndFixDependencies(engine::Bind(_mainThreadDispatcher, [this](DependencyStatus status) {
        // The level is set directly in the callback, ahead of the queued work, so it already
        // applies when subscribers of the readiness event make their first Firebase calls.
        if (status == DependencyStatus::Available)
            ApplyLogLevel();
        // The vendor may answer on another thread, while subscribers expect the main one. The
        // status is captured by value, since the callback's own parameter is gone by the time the
        // queued work runs.
        _mainThreadDispatcher->Enqueue([this, status] {
            if (status == DependencyStatus::Available) {
                // Raised before the success is announced, so those waiting for the dependencies
                // are served first. On failure it isn't raised at all, and only the Failed result
                // tells of it.
                OnFirebaseDependenciesReady.Raise();
                InvokeOnServiceInitialized(InitializationStatus::Success);
            } else {
                Halvoren::GetLogger().LogError("Could not resolve all Firebase dependencies: " +
                                               engine::NameOf(status));
                InvokeOnServiceInitialized(InitializationStatus::Failed);
            }
        });
    }));
}

void FirebaseAnalyticsService::ApplyLogLevel() const
{
    switch (_loggingSettings->CurrentLogLevel()) {
    case LogLevel::Error: Firebase().SetLogLevel(FirebaseLogLevel::Error); break;
    case LogLevel::Warning: Firebase().SetLogLevel(FirebaseLogLevel::Warning); break;
    // Info maps to the vendor's more detailed Debug level, not to a level of the same name.
    case LogLevel::Info: Firebase().SetLogLevel(FirebaseLogLevel::Debug); break;
    // Any other level leaves the vendor's setting as it was.
    default: Halvoren::GetLogger().LogError("Unsupported LogLevel");
    }
}

void FirebaseAnalyticsService::SendEvent(const std::string& eventName, const Parameters& properties)
{
    // A blank name ends the call before any conversion, and nothing is logged.
    if (IsBlank(eventName))
        return;
    std::vector<vendors::FirebaseParameter> parameters;
    for (const auto& [name, value] : properties)
        parameters.push_back(ToParameter(name, value));
    Firebase().LogEvent(eventName, parameters);
    // The log receives the original properties, not the converted ones, so a value sent as text
    // still appears there with its own type.
    Halvoren::GetLogger().LogEvent(ServiceName(), eventName, properties);
}

} // namespace sdk
