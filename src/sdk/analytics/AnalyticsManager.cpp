/*
 * Binds the analytics services and starts the vendors. Configure registers the module's installer;
 * if analytics is on, the installer binds the services, then binds the manager's settings and has
 * the manager initialize the vendors, waiting until it is done. The manager also gives access to
 * the ads, game and user services, and its callbacks send the user info and start the heartbeats.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "sdk/LoadHooks.h"
#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/analytics/HeartbeatService.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/UserAnalyticsInfo.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"
#include "sdk/privacy/AttService.h"
#include "sdk/settings/Settings.h"

namespace sdk {

namespace {

class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Analytics; }

    bool IsModuleNeedToBeInstalled() const override
    {
        const auto* settings = GetServiceLocator().Resolve<AnalyticsSettings>();
        // The pointer is tested before its use, as the settings may not be bound. InitializeModule
        // relies on this check and dereferences them without another.
        return GetCoreSettings().IsAnalyticsEnabled && settings && settings->IsAnyAnalyticsEnabled();
    }

    void InstallModule() override
    {
        IServiceLocator& locator = GetServiceLocator();
        locator.Bind<IAnalyticsUserService>().AsSingleton<AnalyticsUserService>();
        locator.Bind<IAnalyticsGameService>().AsSingleton<AnalyticsGameService>();
        locator.Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
        locator.Bind<IAnalyticsManager>().AsSingleton<AnalyticsManager>();
        // Without enabled ads the service stays unbound, and GetAnalyticsAdsService gives null.
        if (const auto* advertising = locator.Resolve<AdvertisingSettings>();
            advertising && advertising->IsAnyAdsEnabled())
            locator.Bind<IAnalyticsAdsService>().AsSingleton<AnalyticsAdsService>();
    }

    engine::Routine InitializeModule() override
    {
        // Has to come first: the manager's Initialize dereferences these settings.
        BindManagerSettings();
        IAnalyticsManager& manager = *GetServiceLocator().Resolve<IAnalyticsManager>();
        manager.Initialize();
        // The lambda refers to a local of this coroutine, which stays alive in the coroutine's
        // frame while it is suspended.
        co_await engine::Until([&] { return manager.IsInitialized(); });
    }

    void BindManagerSettings() const
    {
        // Tracking permission is read once, at this point, and kept as a plain value, so a later
        // change of it does not reach the manager through these settings.
        const AnalyticsSettings& settings = *GetServiceLocator().Resolve<AnalyticsSettings>();
        GetServiceLocator().Bind<AnalyticsManagerSettings>().FromInstance(
            std::make_shared<AnalyticsManagerSettings>(AnalyticsManagerSettings{
                .IsTrackingEnabled = IsTrackingAuthorized(),
                .UseLegacyEventSystem = settings.UseLegacyEventSystem,
                .HeartbeatsInterval = settings.HeartbeatsInterval,
                .ParentGameObject = Halvoren::Instance()->Host().CreateChild("AnalyticsManager")}));
    }
};

} // namespace

void AnalyticsModuleConfiguration::Configure()
{
    IServiceLocator& locator = Halvoren::GetServiceLocator();
    // Not lazy, so it is created without waiting for someone to ask for it. This and the heartbeat
    // values are bound here rather than in InstallModule, so they exist even when analytics is
    // switched off.
    locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(/*isLazy=*/false);
    locator.Bind<HeartbeatCurrentValues>().AsSingleton();
    locator.AddInstaller(std::make_unique<AnalyticsModuleInstaller>());
}

void AnalyticsManager::Initialize()
{
    IInitObserver* observer = _serviceLocator->Resolve<IInitObserver>();
    std::vector<IInitializable*> services;
    // Takes in the vendors bound so far; one bound after this loop is not started by this call.
    for (IAnalytics* service : _serviceLocator->ResolveMany<IAnalytics>()) {
        services.push_back(service);
        // The observer is optional. It subscribes before the start below, so it cannot miss a
        // status that a service reports at once.
        if (observer)
            observer->SubscribeToInitializer(service, ModuleType::Analytics, service->ServiceName());
    }
    ServicesInitializer::Initialize(services, _serviceLocator->Resolve<AnalyticsManagerSettings>()->IsTrackingEnabled);
}

IAnalyticsAdsService* AnalyticsManager::GetAnalyticsAdsService() const
{
    return _serviceLocator->Resolve<IAnalyticsAdsService>();
}

IAnalyticsGameService& AnalyticsManager::GetAnalyticsGameService() const
{
    // Dereferenced unchecked, so this may be called only after InstallModule has bound the
    // service. The same holds for the user service below.
    return *_serviceLocator->Resolve<IAnalyticsGameService>();
}

IAnalyticsUserService& AnalyticsManager::GetAnalyticsUserService() const
{
    return *_serviceLocator->Resolve<IAnalyticsUserService>();
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus)
{
    // Sent whatever the status is, so one vendor's failure does not hold back the info for the
    // others.
    GetAnalyticsUserService().SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus)
{
    // Left until after initialization, and likewise done for any status.
    GetAnalyticsGameService().StartHeartbeatsCollecting();
}

} // namespace sdk
