/*
 * Brings advertising up in a fixed order: remote configuration first, then the manager, then the
 * static events and the locks. Configure registers an installer, which takes part only when the
 * core switch and the advertising settings both ask for ads. InstallModule makes the bindings that
 * InitializeModule later resolves, so it has to run first. The mediator turns the show and close
 * events of whatever covers the game into locks on the manager.
 */
#include "sdk/LoadHooks.h"
#include "sdk/advertising/AdvertisingControllers.h"
#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "sdk/advertising/applovin/AdvertisementWaterfalls.h"
#include "sdk/analytics/firebase/RemoteConfigService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"
#include "sdk/platform/WebPresenter.h"
#include "sdk/privacy/AttService.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/settings/Settings.h"

namespace sdk {

namespace {

/// Holds the banner and interstitials back while a web page or the consent form covers the game. Rewarded videos are
/// never locked.
class AdvertisingMediator final : public engine::Object {
public:
    // Each cause locks under its own reason, so closing the web page does not lift a lock that the
    // consent form still holds.
    static constexpr const char* WebViewLockReason = "DisplayWebView";
    static constexpr const char* ConcentFormLockReason = "DisplayCMP";

    AdvertisingMediator()
    {
        // Either source may be absent: a presenter that is no IWebView, or a missing consent
        // manager, simply adds no locks.
        if (auto* webView = dynamic_cast<IWebView*>(Halvoren::WebPresenter()))
            LockBetween(webView->OnShowed, webView->OnClosed, WebViewLockReason);
        if (auto* consent = Resolve<IConsentManager>())
            LockBetween(consent->OnConsentFormShowed, consent->OnConsentFormClosed, ConcentFormLockReason);
    }

private:
    void LockBetween(engine::Event<>& onShowed, engine::Event<>& onClosed, const char* reason)
    {
        // The handlers copy this raw pointer, so the manager must outlive the subscriptions. The
        // reason is copied as a pointer too, and must therefore be a string that lasts, as the two
        // constants do.
        IAdvertisingManager* manager = Resolve<IAdvertisingManager>();
        for (const AdType adType : {AdType::Banner, AdType::Interstitial}) {
            onShowed.Subscribe(this, [=] { manager->LockAd(adType, reason); });
            onClosed.Subscribe(this, [=] { manager->UnlockAd(adType, reason); });
        }
    }
};

class AdvertisingModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::Advertising; }

    bool IsModuleNeedToBeInstalled() const override
    {
        // The settings may not be bound; the null test has to come before IsAnyAdsEnabled, and
        // absent settings count as no ads.
        const auto* settings = GetServiceLocator().Resolve<AdvertisingSettings>();
        return GetCoreSettings().IsAdvertisingEnabled && settings && settings->IsAnyAdsEnabled();
    }

    void InstallModule() override
    {
        IServiceLocator& locator = GetServiceLocator();
        locator.Bind<AdvertisementWaterfalls>().AsSingleton();
        locator.Bind<BannerController>().AsSingleton();
        locator.Bind<InterstitialController>().AsSingleton();
        locator.Bind<RewardedVideoController>().AsSingleton();
        locator.Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>();
    }

    engine::Routine InitializeModule() override
    {
        // Analytics is over by now, so a Firebase that has not come up never will.
        RemoteConfigService::FallBackIfNotStarted();
        // RemoteConfigController::Initialize throws while the configuration is not ready, so
        // nothing of advertising starts before this wait ends.
        co_await engine::Until([] { return RemoteConfigService::IsConfigReady(); });

        IServiceLocator& locator = GetServiceLocator();
        // The tracking answer is taken once, here; a later change does not reach this object.
        locator.Bind<AdvertisingManagerSettings>().FromInstance(
            std::make_shared<AdvertisingManagerSettings>(IsTrackingAuthorized()));
        IAdvertisingManager& manager = *locator.Resolve<IAdvertisingManager>();
        manager.Initialize();
        // The constructor resolves the manager and subscribes to it, so the manager must be bound
        // by now.
        locator.Bind<HalvorenAdvertising>().FromInstance(std::make_shared<HalvorenAdvertising>());
        if (GetCoreSettings().UseInAppWebPresenter || Halvoren::GetSettings().PrivacyPolicySettings.UseAdMobConsentForm)
            locator.Bind<AdvertisingMediator>().FromInstance(std::make_shared<AdvertisingMediator>());
        // The events and locks above are already connected while this waits, so they also work
        // during the rest of the start.
        co_await engine::Until([&] { return manager.IsInitialized(); });
    }
};

} // namespace

void AdvertisingModuleConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<AdvertisingModuleInstaller>());
}

} // namespace sdk
