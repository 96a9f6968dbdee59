/*
 * Passes the game's static calls on to the manager, and the manager's events back out as static
 * ones. Each call resolves the manager anew: requests log when there is none, while queries
 * quietly answer false or an empty string. The first instance constructed subscribes to the
 * manager and sorts its events by result; Dispose ends those subscriptions and empties the static
 * events.
 */
#include "sdk/advertising/HalvorenAdvertising.h"

#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

namespace {

/// Logs at `level` when there is none.
IAdvertisingManager* Manager(LogLevel level)
{
    // Nothing is cached, so calls made too early fail on their own and later ones succeed once the
    // manager is bound.
    auto* manager = Resolve<IAdvertisingManager>();
    if (!manager)
        Halvoren::GetLogger().Log(level, HalvorenAdvertising::AdvertisingNotInitialisedMessage);
    return manager;
}

void Show(AdType adType, const std::string& placement, AdResultCallback callback)
{
    // Without a manager the callback is dropped uncalled, so a caller must not count on it to
    // resume the game.
    if (IAdvertisingManager* manager = Manager(LogLevel::Error))
        manager->TryShowAdByModule(adType, placement, std::move(callback));
}

std::string PlacementOf(AdType adType)
{
    const auto* manager = Resolve<IAdvertisingManager>();
    return manager ? manager->GetPlacementForAdType(adType) : "";
}

} // namespace

bool HalvorenAdvertising::IsAdAvailable(AdType adType, const std::string& placement)
{
    auto* manager = Resolve<IAdvertisingManager>();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

void HalvorenAdvertising::ShowRewardVideo(const std::string& placement, AdResultCallback resultAction)
{
    Show(AdType::RewardedVideo, placement, std::move(resultAction));
}

void HalvorenAdvertising::ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction)
{
    Show(AdType::Interstitial, placement, std::move(resultAction));
}

void HalvorenAdvertising::DisplayBanner(const std::string& placement, AdResultCallback resultAction)
{
    Show(AdType::Banner, placement, std::move(resultAction));
}

void HalvorenAdvertising::HideBanner(AdResultCallback resultAction)
{
    if (IAdvertisingManager* manager = Manager(LogLevel::Error))
        manager->TryHideAdByModule(AdType::Banner, std::move(resultAction));
}

void HalvorenAdvertising::LockAd(AdType adType, const std::string& reason)
{
    // A lock requested without a manager is not remembered, and has to be requested again once
    // there is one.
    if (IAdvertisingManager* manager = Manager(LogLevel::Info))
        manager->LockAd(adType, reason);
}

void HalvorenAdvertising::UnlockAd(AdType adType, const std::string& reason)
{
    if (IAdvertisingManager* manager = Manager(LogLevel::Info))
        manager->UnlockAd(adType, reason);
}

void HalvorenAdvertising::ValidateIntegration()
{
    if (IAdvertisingManager* manager = Manager(LogLevel::Error))
        manager->ValidateIntegration();
}

std::string HalvorenAdvertising::BannerPlacement()
{
    return PlacementOf(AdType::Banner);
}

std::string HalvorenAdvertising::InterstitialPlacement()
{
    return PlacementOf(AdType::Interstitial);
}

std::string HalvorenAdvertising::RewardPlacement()
{
    return PlacementOf(AdType::RewardedVideo);
}

bool HalvorenAdvertising::IsVideoAdsShowing()
{
    const auto* manager = Resolve<IAdvertisingManager>();
    return manager && manager->IsFullScreenAdShowing();
}

HalvorenAdvertising::HalvorenAdvertising()
{
    // Only one instance may forward; a second set of subscriptions would raise each static event
    // twice.
    if (_instance)
        return;
    // The place is taken before the manager is looked up, so an instance made without a manager
    // still holds it, forwarding nothing, until Dispose.
    _instance = this;
    auto* manager = Resolve<IAdvertisingManager>();
    if (!manager)
        return;

    using enum AdActionResultType;
    // The handlers touch static events alone. Their subscriptions are collected so that Dispose
    // can end them together.
    _managerEvents.Add(manager->OnAdRespond.Subscribe(this, [](IAdActionParams& params) {
        if (params.ActionResultType == Success)
            OnAdLoaded.Raise(params.AdType);
    }));
    _managerEvents.Add(
        manager->OnAdTryShow.Subscribe(this, [](IAdActionParams& params) { OnAdTryShow.Raise(params.AdType); }));
    // Every result other than Success counts as a failed show, Skip included.
    _managerEvents.Add(manager->OnAdOpened.Subscribe(this, [](IAdActionParams& params) {
        (params.ActionResultType == Success ? OnAdOpened : OnAdShowFailed).Raise(params.AdType);
    }));
    _managerEvents.Add(manager->OnAdClosed.Subscribe(this, [](IAdActionParams& params) {
        // A skipped ad did open, so its closing is passed on; a close with another result is not,
        // which keeps a failed show to OnAdShowFailed alone.
        if (params.ActionResultType == Success || params.ActionResultType == Skip)
            OnAdClosed.Raise(params.AdType);
    }));
    _managerEvents.Add(
        manager->OnAdClicked.Subscribe(this, [](IAdActionParams& params) { OnAdClicked.Raise(params.AdType); }));
    _managerEvents.Add(manager->OnAdsFullyWatch.Subscribe(this, [](IAdActionParams& params) {
        // The event carries no kind, so a fully watched interstitial must be kept from looking
        // like a reward.
        if (params.AdType == AdType::RewardedVideo)
            OnRewardedVideoAdRewarded.Raise();
    }));
}

void HalvorenAdvertising::Dispose()
{
    // Works on the registered instance, not on the object it is called on. The exchange frees the
    // place for a new instance and makes a second call harmless, while the local reference keeps
    // the old one alive until its subscriptions are cleared.
    if (const engine::Ref<HalvorenAdvertising> instance = std::exchange(_instance, nullptr))
        instance->_managerEvents.Clear();
    // The game's own handlers go as well, so they must be subscribed again before a later instance
    // can reach them.
    for (auto* event : {&OnAdLoaded, &OnAdTryShow, &OnAdOpened, &OnAdClosed, &OnAdClicked, &OnAdShowFailed})
        event->Clear();
    OnRewardedVideoAdRewarded.Clear();
}

} // namespace sdk
