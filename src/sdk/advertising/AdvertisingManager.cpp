/*
 * Decides when ads may be shown across all kinds and services, and leaves the showing to one
 * controller per kind. Initialize wires up the controllers, then starts the services. Requests go
 * through TryShowAdByModule, which checks the connection, the locks and whether a full-screen ad
 * is up. The banner works differently: a request is remembered as a wish, and
 * UpdateBannerVisibility compares that wish with what is allowed whenever a load, a close, a lock
 * or a service start may have changed the answer.
 */
#include "sdk/advertising/AdvertisingManager.h"

#include "device/Reachability.h"
#include "engine/core/MainThread.h"
#include "sdk/advertising/AdvertisingControllers.h"
#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/Logger.h"

#include <fmt/format.h>

namespace sdk {

void AdvertisingManager::Initialize()
{
    std::vector<IAdvertisingService*> services = _serviceLocator->ResolveMany<IAdvertisingService>();
    // Dropped before the controllers see the list, so an unsupported service is neither listened
    // to nor started.
    std::erase_if(services, [](IAdvertisingService* service) { return !service->IsSupportedByCurrentPlatform(); });

    // The controllers hear of a service's start first, so its modules are in use by the time anyone else does.
    const auto adopt = [&](AdType adType, AdvertisingController* controller) {
        // Each kind needs its entry in the map beforehand, as at() throws for a missing key.
        _kinds.at(adType).controller = controller;
        // Subscribed before the controller starts listening to its modules, so no early event is
        // missed.
        Listen(*controller);
        controller->Initialize(services);
    };
    adopt(AdType::Interstitial, _serviceLocator->Resolve<InterstitialController>());
    adopt(AdType::RewardedVideo, _serviceLocator->Resolve<RewardedVideoController>());
    adopt(AdType::Banner, _serviceLocator->Resolve<BannerController>());

    for (IAdvertisingService* service : services) {
        Halvoren::GetLogger().LogInfo(fmt::format("AdvertisingManager: {} Initialization", service->ServiceName()));
        if (auto* analytics = _serviceLocator->Resolve<IAnalyticsAdsService>())
            analytics->SendMediationInit(service->ServiceName(), service->ServiceVersion());
        _serviceStarts[service].Add(
            service->OnServiceInitialized.Subscribe(this, &AdvertisingManager::OnServiceInitialized_Handler));
        if (auto* observer = _serviceLocator->Resolve<IInitObserver>())
            observer->SubscribeToInitializer(service, ModuleType::Advertising, service->ServiceName());
    }
    // Comes last: a service may finish its start within this call, and by now the controllers,
    // this class and the observer are all subscribed.
    ServicesInitializer::Initialize(std::vector<IInitializable*>(services.begin(), services.end()),
                                    _serviceLocator->Resolve<AdvertisingManagerSettings>()->IsTrackingEnabled);
}

void AdvertisingManager::Listen(AdvertisingController& controller)
{
    controller.OnAdRespond.Subscribe(this, [this](IAdActionParams& params) {
        // A banner asked for before it had loaded can be shown from here. This runs inside the
        // module's own response, which checks for a request right afterwards and opens the banner.
        if (params.AdType == AdType::Banner && params.ActionResultType == AdActionResultType::Success)
            UpdateBannerVisibility();
        OnAdRespond.Raise(params);
    });
    controller.OnAdClosed.Subscribe(this, [this](IAdActionParams& params) {
        // Brings back the banner that ShowAd hid for a full-screen ad. A banner's own close is
        // left out, since the update could otherwise show it again at once while it is still
        // wished for.
        if (params.AdType != AdType::Banner)
            UpdateBannerVisibility();
        OnAdClosed.Raise(params);
    });
    controller.OnAdTryShow.Subscribe(this, [this](IAdActionParams& params) { OnAdTryShow.Raise(params); });
    controller.OnAdOpened.Subscribe(this, [this](IAdActionParams& params) { OnAdOpened.Raise(params); });
    controller.OnAdClick.Subscribe(this, [this](IAdActionParams& params) { OnAdClicked.Raise(params); });
    controller.OnAdsFullyWatch.Subscribe(this, [this](IAdActionParams& params) { OnAdsFullyWatch.Raise(params); });
}

void AdvertisingManager::OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status)
{
    if (status == InitializationStatus::Success) {
        // Let go only after success, so that a service that failed is still heard if it starts
        // later.
        _serviceStarts.erase(&service);
        // After an offline start the banner may long have been asked for. The modules start just after this notice.
        if (_isNeedShowBanner)
            engine::MainThread::Post(this, [this] { UpdateBannerVisibility(); });
    }

    auto* analytics = _serviceLocator->Resolve<IAnalyticsAdsService>();
    const std::string_view name = dynamic_cast<IAdvertisingService&>(service).ServiceName();
    // Only a success or a failure is reported; other statuses send nothing.
    if (analytics && status == InitializationStatus::Success)
        analytics->SendMediationInitSuccess(name);
    else if (analytics && status == InitializationStatus::Failed)
        analytics->SendMediationInitFail(name);
}

AdvertisingController* AdvertisingManager::ControllerOf(AdType adType) const
{
    // A kind without an entry, such as None or a combination of flags, gives an error line and
    // null, so callers must check the result.
    if (const auto kind = _kinds.find(adType); kind != _kinds.end())
        return kind->second.controller;
    Halvoren::GetLogger().LogError(engine::NameOf(adType) + " is not implemented!");
    return nullptr;
}

bool AdvertisingManager::IsShowing(AdType adType) const
{
    const AdvertisingController* controller = ControllerOf(adType);
    return controller && controller->IsShowing();
}

bool AdvertisingManager::IsFullScreenAdShowing() const
{
    return IsShowing(AdType::Interstitial) || IsShowing(AdType::RewardedVideo);
}

bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement)
{
    AdvertisingController* controller = ControllerOf(adType);
    // The controller is asked last, because for full-screen kinds the question itself reports that
    // an ad is needed; an offline or locked kind must not count as a need. The banner skips the
    // connection test, so losing the connection does not by itself hide it. Looking up the locks
    // with at() relies on the controller test before it, which is false for an unknown kind.
    return controller && (adType == AdType::Banner || device::IsOnline()) && !IsFullScreenAdShowing() &&
           _kinds.at(adType).lockReasons.empty() && controller->IsAvailable(placement);
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const
{
    const AdvertisingController* controller = ControllerOf(adType);
    return controller ? controller->AdvertisingPlacement() : "";
}

void AdvertisingManager::TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback)
{
    // The wish for the banner is kept even when it cannot be met now.
    if (adType == AdType::Banner)
        ShowAd(adType, placement, callback);

    // Tested on its own first, since IsAdTypeAvailable would fold a lost connection into
    // NotAvailable for full-screen ads.
    if (!device::IsOnline())
        ReportResult(callback, AdActionResultType::NoInternet);
    else if (!IsAdTypeAvailable(adType, placement))
        ReportResult(callback, AdActionResultType::NotAvailable);
    else
        ShowAd(adType, placement, callback);
}

void AdvertisingManager::ShowAd(AdType adType, const std::string& placement, const AdResultCallback& callback)
{
    AdvertisingController* controller = ControllerOf(adType);
    if (!controller)
        return;
    if (adType == AdType::Banner) {
        // The wish and the placement outlive this call, so a later load, unlock or close can still
        // show the banner as it was asked for.
        _isNeedShowBanner = true;
        controller->SetAdvertisingPlacement(placement);
        UpdateBannerVisibility(callback);
    } else {
        // Only hides the banner and leaves the wish set, which is how it returns when the
        // full-screen ad closes.
        ControllerOf(AdType::Banner)->Hide({});
        controller->Show(placement, callback);
    }
}

// Can be called at any time: showing a banner that is already up only reports Success, and hiding
// a hidden one changes nothing.
void AdvertisingManager::UpdateBannerVisibility(const AdResultCallback& callback)
{
    AdvertisingController* banner = ControllerOf(AdType::Banner);
    if (!banner)
        return;
    const std::string placement = banner->AdvertisingPlacement();
    // When the banner has to stay hidden, the callback is not called here; TryShowAdByModule
    // reports NoInternet or NotAvailable itself.
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement))
        banner->Show(placement, callback);
    else
        banner->Hide({});
}

void AdvertisingManager::TryHideAdByModule(AdType adType, AdResultCallback callback)
{
    // Cleared before the hide, so that an update set off by the banner's close does not show it
    // again. Other kinds have no wish to withdraw, and their controllers answer a hide with Error.
    if (adType == AdType::Banner)
        _isNeedShowBanner = false;
    if (AdvertisingController* controller = ControllerOf(adType))
        controller->Hide(std::move(callback));
}

void AdvertisingManager::LockAd(AdType adType, const std::string& reason)
{
    // Equal reasons are kept side by side, so each lock needs its own unlock. A lock stops new
    // full-screen ads but does not close one that is showing.
    _kinds.at(adType).lockReasons.push_back(reason);
    if (adType == AdType::Banner)
        UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason)
{
    std::vector<std::string>& reasons = _kinds.at(adType).lockReasons;
    // Removes one entry at most: after two locks for "shop", one unlock leaves the kind locked. A
    // reason that is not held is ignored.
    if (const auto held = std::ranges::find(reasons, reason); held != reasons.end())
        reasons.erase(held);
    // Shows the banner only if no other reason is left and it is still wished for.
    if (adType == AdType::Banner)
        UpdateBannerVisibility();
}

void AdvertisingManager::ValidateIntegration()
{
    // An empty list is logged as an error, and the loop below then has nothing to do.
    if (AvailableServices().empty())
        Halvoren::GetLogger().LogError("Empty list of available advertising services!");
    for (IInitializable* available : AvailableServices()) {
        auto& service = dynamic_cast<IAdvertisingService&>(*available);
        Halvoren::GetLogger().LogInfo(fmt::format("Start validating integration for {}", service.ServiceName()));
        service.ValidateIntegration();
    }
}

} // namespace sdk
