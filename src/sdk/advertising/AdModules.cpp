/*
 * Turns what a mediation reports about its ads into events that agree with each other. The base
 * builds the records and raises the events, while the rewarded and banner kinds override single
 * steps to delay, pair or drop them. A rewarded close may wait for a late reward, and a banner
 * opens only when it has both been asked for and loaded. Flags, the latest creative and the
 * handles of waiting routines carry the state from one step to the next.
 */
#include "sdk/advertising/AdModules.h"

#include "sdk/core/Text.h"
#include "sdk/platform/CoroutineRunner.h"

namespace sdk {

void EventAdsImplementor::ResolveDependencies(IServiceLocator& locator)
{
    _coroutineRunner = locator.Resolve<ICoroutineRunner>();
}

IAdActionParamsWriter EventAdsImplementor::CreateAdActionParameters(AdActionResultType result,
                                                                    const std::string& placement) const
{
    return {.MediationName = std::string(ServiceName()),
            .AdType = GetAdType(),
            .ActionResultType = result,
            .Placement = IsBlank(placement) ? "" : placement};
}

void EventAdsImplementor::Invoke_OnAdRespond(IAdActionParams& params)
{
    _lastLoadedCreativeId = params.CreativeId;
    OnAdRespond.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdTryShow(const std::string& placement)
{
    IAdActionParamsWriter params = CreateAdActionParameters(AdActionResultType::Unknown, placement);
    // No ad record comes with this step, so the creative is taken from the latest response.
    params.CreativeId = _lastLoadedCreativeId;
    OnAdTryShow.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdShow(IAdActionParams& params)
{
    // A reward belongs to one showing, so one left from an earlier ad must not count for this one.
    _isFullyWatched = false;
    OnAdOpened.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdHide(IAdActionParams& params)
{
    // Only a rewarded video can be skipped: an interstitial never needs the flag and closes with
    // Success.
    const bool isSkipped = !_isFullyWatched && GetAdType() == AdType::RewardedVideo;
    IAdActionParamsWriter close = params;
    close.ActionResultType = isSkipped ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed.Raise(close);
    _isFullyWatched = false;
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(IAdActionParams& params)
{
    _isFullyWatched = true;
    OnAdFullyWatch.Raise(params);
}

void FullScreenModuleImplementor::AdNeeded(const std::string& placement)
{
    OnAdNeeded.Raise(CreateAdActionParameters(
        IsAdAvailable() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable, placement));
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(IAdActionParams& params)
{
    // The flag is set before the waiter is touched, so a held-back close that runs after this
    // reads it and reports Success instead of Skip.
    EventAdsImplementor::Invoke_OnAdFullyWatch(params);
    EngineRoutinesUtility::Skip(_fullyWatchEventWaiter);
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(IAdActionParams& params)
{
    // The held-back close reads the flag when it runs, not now. With a close at 0 s and the reward
    // at 0.2 s it ends as Success; with no reward within 0.5 s it ends as Skip. The record is
    // captured by value because the reference may not outlive this call.
    if (IsFullyWatched())
        EventAdsImplementor::Invoke_OnAdHide(params);
    else
        _fullyWatchEventWaiter = GetCoroutineRunner().Run(
            FullyWatchEventDelay, engine::Bind(this, [this, params] { EventAdsImplementor::Invoke_OnAdHide(params); }));
}

void BannerModuleImplementor::ResolveDependencies(IServiceLocator& locator)
{
    EventAdsImplementor::ResolveDependencies(locator);
    _mainThreadDispatcher = locator.Resolve<MainThreadDispatcher>();
}

void BannerModuleImplementor::ShowBanner(const std::string& placement)
{
    // Only notes the request; the open event comes from Invoke_OnAdShow.
    _cachedPlacement = placement;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::Invoke_OnAdRespond(IAdActionParams& params)
{
    const bool isLoaded = params.ActionResultType == AdActionResultType::Success;
    // Once set, it stays set: a later load that fails does not take back the banner that is
    // already there.
    _isBannerReadyToShow |= isLoaded;
    // Raised before the request flag is read below, because a listener may call ShowBanner in
    // answer to the load. The banner then opens within this same response.
    EventAdsImplementor::Invoke_OnAdRespond(params);
    if (!isLoaded)
        return;
    _lastSuccessfulResponseTime = engine::Clock::LocalNow();
    EngineRoutinesUtility::Skip(_impressionEventWaiter);
    if (_isBannerShowInvoked)
        Invoke_OnAdShow(params);
}

void BannerModuleImplementor::Invoke_OnAdShow(IAdActionParams& params)
{
    // The order of the tests matters: a show that comes before the first load returns without
    // marking the banner as shown. Repeated shows are dropped until a hide.
    if (!_isBannerReadyToShow || std::exchange(_isBannerShown, true))
        return;
    IAdActionParamsWriter open = params;
    open.Placement = _cachedPlacement;
    EventAdsImplementor::Invoke_OnAdShow(open);
}

void BannerModuleImplementor::Invoke_OnAdHide(IAdActionParams& params)
{
    // A hide with no reported open before it is dropped, so opens and closes come in pairs.
    if (std::exchange(_isBannerShown, false))
        EventAdsImplementor::Invoke_OnAdHide(params);
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(IAdActionParams& params)
{
    if (_mainThreadDispatcher)
        _mainThreadDispatcher->Enqueue(engine::Bind(this, [this, params] { ReportImpression(params); }));
}

void BannerModuleImplementor::ReportImpression(IAdActionParams& params)
{
    // An impression soon after a load belongs to it; a later one is taken to be ahead of its
    // load's report. With a load at 10.0 s, one at 10.3 s is raised at once, while one at 40.0 s
    // waits up to half a second for the next response.
    const std::chrono::duration<double> sinceLoad = engine::Clock::LocalNow() - _lastSuccessfulResponseTime;
    if (sinceLoad.count() <= ImpressionMaxWaitingThreshold)
        OnImpressionDataReceive.Raise(params);
    else
        _impressionEventWaiter =
            GetCoroutineRunner().Run(ImpressionMaxWaitingThreshold,
                                     engine::Bind(this, [this, params] { OnImpressionDataReceive.Raise(params); }));
}

} // namespace sdk
