#include "sdk/advertising/applovin/AppLovinModules.h"

#include "sdk/advertising/applovin/AdvertisementWaterfalls.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/settings/AdvertisingSettings.h"

namespace sdk {

using vendors::AdError;
using vendors::AdInfo;
using vendors::Mediation;
using Result = AdActionResultType;

namespace {

constexpr int MAX_BACK_OFF_EXPONENT = 6;

} // namespace

template<class Module>
std::string AppLovinModule<Module>::AdUnitId() const
{
    return this->AdvertisingService().GetSettings().AdUnitId(this->GetAdType());
}

template<class Module>
IAdActionParamsWriter AppLovinModule<Module>::FilledRecord(Result result, const AdInfo& adInfo) const
{
    IAdActionParamsWriter record = this->CreateAdActionParameters(result);
    record.Placement = adInfo.placement;
    record.AdNetworkName = adInfo.networkName;
    record.AdFormatName = adInfo.adFormat;
    record.CountryCode = Mediation().Configuration().countryCode;
    record.SetRevenue(adInfo.revenue);
    record.CreativeId = adInfo.creativeId;
    return record;
}

template<class Module>
engine::Routine AppLovinModule<Module>::RequestBids()
{
    std::vector<engine::RoutineHandle> bids;
    for (IAppLovinCustomAdapter* adapter : this->AdvertisingService().CustomAdapters())
        if (!adapter->IsRequested(this->GetAdType()))
            bids.push_back(this->GetCoroutineRunner().Run(adapter->RequestAd(this->GetAdType(), AdUnitId())));
    for (const engine::RoutineHandle& bid : bids)
        co_await bid;
}

template<class Module>
void AppLovinModule<Module>::ReportLoadFailed(const AdError& error)
{
    IAdActionParamsWriter record = this->CreateAdActionParameters(Result::Error);
    record.SetError(error.code, error.message);
    this->Invoke_OnAdRespond(record);
}

template<class Module>
void AppLovinModule<Module>::OnRevenuePaid_Handler(const AdInfo& adInfo)
{
    IAdActionParamsWriter record = FilledRecord(Result::Unknown, adInfo);
    record.ImpressionParameters = {{"adUnitId", adInfo.adUnitId},
                                   {"adFormat", adInfo.adFormat},
                                   {"networkName", adInfo.networkName},
                                   {"placement", adInfo.placement},
                                   {"revenue", record.Revenue},
                                   {"countryCode", record.CountryCode},
                                   {"networkPlacement", adInfo.networkPlacement}};
    this->Invoke_OnImpressionDataReceive(record);
}

template<class Module>
void AppLovinFullScreenModule<Module>::Initialize()
{
    vendors::AdCallbacks& callbacks = this->Callbacks();
    callbacks.OnLoaded.Subscribe(this, &AppLovinFullScreenModule::OnLoaded_Handler);
    callbacks.OnLoadFailed.Subscribe(this, &AppLovinFullScreenModule::OnLoadFailed_Handler);
    callbacks.OnDisplayed.Subscribe(this, &AppLovinFullScreenModule::OnDisplayed_Handler);
    callbacks.OnDisplayFailed.Subscribe(this, &AppLovinFullScreenModule::OnDisplayFailed_Handler);
    callbacks.OnClicked.Subscribe(this, &AppLovinFullScreenModule::OnClicked_Handler);
    callbacks.OnHidden.Subscribe(this, &AppLovinFullScreenModule::OnHidden_Handler);
    callbacks.OnRevenuePaid.Subscribe(this, &AppLovinFullScreenModule::OnRevenuePaid_Handler);
    Load();
}

template<class Module>
bool AppLovinFullScreenModule<Module>::IsAdAvailable() const
{
    return _isLoaded && Loader().IsAdAvailable();
}

template<class Module>
void AppLovinFullScreenModule<Module>::Show(const std::string& placement)
{
    this->Invoke_OnAdTryShow(placement);
    Loader().Show(placement);
}

template<class Module>
AdLoader& AppLovinFullScreenModule<Module>::Loader() const
{
    return this->AdvertisingService().Waterfalls().Loader(FormatOf(this->GetAdType()));
}

template<class Module>
void AppLovinFullScreenModule<Module>::LoadNextAd()
{
    Loader().ResetLoop();
    Load();
}

template<class Module>
void AppLovinFullScreenModule<Module>::Load()
{
    if (!_loadCoroutine)
        _loadCoroutine = this->GetCoroutineRunner().Run(LoadRoutine());
}

template<class Module>
engine::Routine AppLovinFullScreenModule<Module>::LoadRoutine()
{
    _isLoaded = false;
    co_await this->RequestBids();
    this->Invoke_OnAdRequested();
    Loader().Load();
}

template<class Module>
engine::Routine AppLovinFullScreenModule<Module>::ReloadAfter(double seconds)
{
    co_await engine::Seconds(seconds);
    Load();
}

template<class Module>
void AppLovinFullScreenModule<Module>::OnLoaded_Handler(const AdInfo& adInfo)
{
    _isLoaded = true;
    _retryAttempt = 0;
    this->Invoke_OnAdRespond(this->FilledRecord(Result::Success, adInfo));
}

template<class Module>
void AppLovinFullScreenModule<Module>::OnLoadFailed_Handler(const AdError& error)
{
    _isLoaded = false;
    _reloadCoroutine.Stop();
    this->ReportLoadFailed(error);
    if (Loader().SetNextUnit()) {
        _retryAttempt = std::min(_retryAttempt + 1, MAX_BACK_OFF_EXPONENT);
        _reloadCoroutine = this->GetCoroutineRunner().Run(ReloadAfter(1 << _retryAttempt));
    } else {
        Load();
    }
}

template<class Module>
void AppLovinFullScreenModule<Module>::OnDisplayed_Handler(const AdInfo& adInfo)
{
    this->Invoke_OnAdShow(this->FilledRecord(Result::Success, adInfo));
    Loader().ResetLoop();
}

template<class Module>
void AppLovinFullScreenModule<Module>::OnDisplayFailed_Handler(const AdError& error, const AdInfo& adInfo)
{
    IAdActionParamsWriter record = this->FilledRecord(Result::Error, adInfo);
    record.SetError(error.code, error.message);
    this->Invoke_OnAdShow(record);
    LoadNextAd();
}

template<class Module>
void AppLovinFullScreenModule<Module>::OnClicked_Handler(const AdInfo& adInfo)
{
    this->Invoke_OnAdClick(this->FilledRecord(Result::Unknown, adInfo));
}

template class AppLovinModule<InterstitialModuleImplementor>;
template class AppLovinModule<RewardedVideoModuleImplementor>;
template class AppLovinModule<BannerModuleImplementor>;
template class AppLovinFullScreenModule<InterstitialModuleImplementor>;
template class AppLovinFullScreenModule<RewardedVideoModuleImplementor>;

void AppLovinInterstitialModuleImplementor::OnHidden_Handler(const AdInfo& adInfo)
{
    const IAdActionParamsWriter record = FilledRecord(Result::Unknown, adInfo);
    Invoke_OnAdFullyWatch(record);
    Invoke_OnAdHide(record);
    LoadNextAd();
}

void AppLovinRewardedVideoModuleImplementor::Initialize()
{
    AppLovinFullScreenModule::Initialize();
    Callbacks().OnRewardReceived.Subscribe(
        this, [this](const AdInfo& adInfo) { Invoke_OnAdFullyWatch(FilledRecord(Result::Unknown, adInfo)); });
    // The close may be held back for a late reward, and the next load waits for it.
    OnAdClosed.Subscribe(this, [this] { LoadNextAd(); });
}

void AppLovinRewardedVideoModuleImplementor::OnHidden_Handler(const AdInfo& adInfo)
{
    Invoke_OnAdHide(FilledRecord(Result::Unknown, adInfo));
    Loader().ResetLoop();
}

void AppLovinBannerModuleImplementor::Initialize()
{
    vendors::AdCallbacks& callbacks = Callbacks();
    callbacks.OnLoaded.Subscribe(this, &AppLovinBannerModuleImplementor::OnLoaded_Handler);
    callbacks.OnLoadFailed.Subscribe(this, &AppLovinBannerModuleImplementor::ReportLoadFailed);
    callbacks.OnClicked.Subscribe(
        this, [this](const AdInfo& adInfo) { Invoke_OnAdClick(FilledRecord(Result::Success, adInfo)); });
    callbacks.OnRevenuePaid.Subscribe(this, &AppLovinBannerModuleImplementor::OnRevenuePaid_Handler);
    _isBannerAvailable = true;
}

void AppLovinBannerModuleImplementor::ShowBanner(const std::string& placement)
{
    BannerModuleImplementor::ShowBanner(placement);
    if (!std::exchange(_isBannerSetted, true))
        GetCoroutineRunner().Run(CreateBanner(CachedPlacement()));

    Invoke_OnAdTryShow(CachedPlacement());
    Mediation().ShowBanner(AdUnitId());
    Mediation().SetBannerPlacement(AdUnitId(), CachedPlacement());
    IAdActionParamsWriter record = CreateAdActionParameters(Result::Success, CachedPlacement());
    record.AdNetworkName = _bannerAdNetworkName;
    Invoke_OnAdShow(record);
}

void AppLovinBannerModuleImplementor::HideBanner()
{
    BannerModuleImplementor::HideBanner();
    Mediation().HideBanner(AdUnitId());
    Invoke_OnAdHide(CreateAdActionParameters(Result::Unknown, CachedPlacement()));
}

engine::Routine AppLovinBannerModuleImplementor::CreateBanner(std::string placement)
{
    co_await RequestBids();
    Invoke_OnAdRequested();
    const AppLovinSdkSettings& settings = AdvertisingService().GetSettings();
    Mediation().CreateBanner(AdUnitId(), settings.AppLovinBannerPosition);
    Mediation().SetBannerPlacement(AdUnitId(), placement);
    Mediation().SetBannerBackgroundColor(AdUnitId(), settings.BannerBackgroundColor);
}

void AppLovinBannerModuleImplementor::OnLoaded_Handler(const AdInfo& adInfo)
{
    _bannerAdNetworkName = adInfo.networkName;
    Invoke_OnAdRespond(FilledRecord(Result::Success, adInfo));
}

} // namespace sdk
