#include "sdk/advertising/applovin/AppLovinService.h"

#include "device/Reachability.h"
#include "sdk/LoadHooks.h"
#include "sdk/advertising/applovin/AdvertisementWaterfalls.h"
#include "sdk/advertising/applovin/AmazonAdsAdapter.h"
#include "sdk/advertising/applovin/AppLovinModules.h"
#include "sdk/advertising/applovin/FacebookAdsAdapter.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/settings/Settings.h"

#include <fmt/format.h>

namespace sdk {

using vendors::AdFormat;
using vendors::Mediation;

namespace {

class AppLovinInstaller final : public AbstractServiceInstaller {
    using Service = AppLovinAdvertisingServiceImplementor;

    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void InstallServices() override
    {
        IServiceLocator& locator = GetServiceLocator();
        const auto* advertising = locator.Resolve<AdvertisingSettings>();
        if (!advertising || !advertising->IsAppLovinEnabled || !locator.Resolve<AppLovinSdkSettings>())
            return;

        Service& service = Create<Service>();
        if (advertising->IsAdTypeEnabled(AdType::RewardedVideo))
            service.AddModule(Create<AppLovinRewardedVideoModuleImplementor>());
        if (advertising->IsAdTypeEnabled(AdType::Interstitial))
            service.AddModule(Create<AppLovinInterstitialModuleImplementor>());
        if (advertising->IsAdTypeEnabled(AdType::Banner))
            service.AddModule(Create<AppLovinBannerModuleImplementor>());
        service.AddCustomAdapter(Create<AmazonAdsAdapter>());
    }

    template<class T>
    T& Create() const
    {
        GetServiceLocator().Bind<T>().AsSingleton();
        return *GetServiceLocator().Resolve<T>();
    }
};

void Append(std::vector<std::string>& ids, const AdLoader& loader)
{
    ids.insert(ids.end(), loader.UnitsIds().begin(), loader.UnitsIds().end());
}

} // namespace

void AppLovinAdvertisingConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<AppLovinInstaller>());
}

AdFormat FormatOf(AdType adType)
{
    if (adType == AdType::Banner)
        return AdFormat::Banner;
    return adType == AdType::Interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
}

void AppLovinAdvertisingServiceImplementor::ResolveDependencies(IServiceLocator& locator)
{
    _serviceLocator = &locator;
    _appLovinSdkSettings = locator.Resolve<AppLovinSdkSettings>();
    _advertisementWaterfalls = locator.Resolve<AdvertisementWaterfalls>();
}

std::string_view AppLovinAdvertisingServiceImplementor::ServiceName() const
{
    return HalvorenConstants::AppLovinServiceName;
}

void AppLovinAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled)
{
    AbstractInitializable::Initialize(isTrackingEnabled);
    for (IAppLovinCustomAdapter* adapter : _customAdapters)
        adapter->Initialize();
    _sdkStart.Add(
        Mediation().OnSdkInitialized.Subscribe(this, &AppLovinAdvertisingServiceImplementor::OnSdkInitialized_Handler));

    DebugLog::Log("[Waterfall] Initialize waterfalls");
    Waterfalls().Initialize(GetSettings().AdUnitId(AdType::Interstitial),
                            GetSettings().AdUnitId(AdType::RewardedVideo));
    ConfigureMediation();
    const std::vector<std::string> adUnitIds = CollectAdUnitIds();
    StartFacebookAdapter();
    SetPreInitParameters();
    Mediation().InitializeSdk(adUnitIds);

    if (!device::IsOnline()) {
        _isInitialized = true;
        InvokeOnServiceInitialized(InitializationStatus::Warning);
    }
}

void AppLovinAdvertisingServiceImplementor::ConfigureMediation() const
{
    // Where the consent form applies, the mediation reads the player's answer from the consent strings instead.
    const auto* consent = _serviceLocator->Resolve<IConsentManager>();
    Mediation().SetHasUserConsent(!consent || !consent->IsUserConsentMutable());
    Mediation().SetIsAgeRestrictedUser(false);
    Mediation().SetDoNotSell(false);
    Mediation().SetSdkKey(GetSettings().SdkKey);
    Mediation().SetVerboseLogging(_serviceLocator->Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled());
    Mediation().SetCreativeDebuggerEnabled(false);
}

std::vector<std::string> AppLovinAdvertisingServiceImplementor::CollectAdUnitIds() const
{
    const AdvertisingSettings& advertising = *_serviceLocator->Resolve<AdvertisingSettings>();
    std::vector<std::string> ids;
    const auto collect = [&](AdType adType, std::string_view label) {
        if (!advertising.IsAdTypeEnabled(adType))
            return;
        const AdLoader& loader = Waterfalls().Loader(FormatOf(adType));
        Append(ids, loader);
        DebugLog::Log(fmt::format("[Waterfall] {} ids: {},", label, fmt::join(loader.UnitsIds(), ",")));
    };
    collect(AdType::RewardedVideo, "Reward");
    collect(AdType::Interstitial, "Interstitial");
    if (advertising.IsAdTypeEnabled(AdType::Banner))
        ids.push_back(GetSettings().AdUnitId(AdType::Banner));
    return ids;
}

void AppLovinAdvertisingServiceImplementor::StartFacebookAdapter() const
{
    if (auto* adapter = _serviceLocator->Resolve<IFacebookAdsAdapter>()) {
        adapter->SetDataProcessingOptions();
        adapter->Initialize();
    } else {
        Halvoren::GetLogger().LogWarning("Facebook Ads Adapter is missing");
    }
}

// The modules walk a waterfall's units themselves, so the mediation must neither load those ahead nor retry them.

void AppLovinAdvertisingServiceImplementor::SetPreInitParameters() const
{
    std::vector<std::string> ids;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        if (Waterfalls().IsEnabled(format))
            Append(ids, Waterfalls().Loader(format));
    if (ids.empty())
        return;
    DebugLog::Log(fmt::format("[Waterfall] Set extra params. Pre init, inter - {}, reward - {}",
                              Value(Waterfalls().IsEnabled(AdFormat::Interstitial)).ToString(),
                              Value(Waterfalls().IsEnabled(AdFormat::Rewarded)).ToString()));
    Mediation().SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(ids, ",")));
}

void AppLovinAdvertisingServiceImplementor::SetPostInitParameters(AdFormat format, std::string_view label) const
{
    if (!Waterfalls().IsEnabled(format))
        return;
    DebugLog::Log(fmt::format("[Waterfall] Set extra params. Post init, {}", label));
    for (const std::string& id : Waterfalls().Loader(format).UnitsIds())
        Mediation().SetAdExtraParameter(format, id, "disable_auto_retries", "true");
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized_Handler(
    const vendors::MediationConfiguration& configuration)
{
    _isInitialized = configuration.isSuccessfullyInitialized;
    SetPostInitParameters(AdFormat::Interstitial, "interstitial");
    SetPostInitParameters(AdFormat::Rewarded, "rewarded");
    InvokeOnServiceInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!_isInitialized)
        return;

    _sdkStart.Clear();
    for (IEventAds* module : _supportedAdsModules)
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(module))
            initializer->Initialize();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration()
{
    if (_isInitialized)
        Mediation().ShowMediationDebugger();
    else
        Halvoren::GetLogger().LogWarning(fmt::format("{} is not initialized yet.", ServiceName()));
}

} // namespace sdk
