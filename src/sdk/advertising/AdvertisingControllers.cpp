/*
 * Picks the module that shows an ad and follows the ad from request to close. Initialize listens
 * to a matching module at once, but Show can choose it only after its service has started. The
 * module's events pass through handlers that log them, report them to analytics or raise the
 * controller's own events. The showing flag and the stored callback tie a Show to the open or
 * close that answers it, so both are set before the module is called, which may answer at once.
 */
#include "sdk/advertising/AdvertisingControllers.h"

#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <fmt/format.h>

namespace sdk {

using engine::NameOf;
using Result = AdActionResultType;

namespace {

/// "On AppLovin AdClick: AdType = Banner", and then the details.
void LogStep(IAdActionParams& params, std::string_view step, const std::string& details = {})
{
    Halvoren::GetLogger().LogInfo(
        fmt::format("On {} {}: AdType = {}{}", params.MediationName, step, NameOf(params.AdType), details));
}

std::string ErrorPart(IAdActionParams& params)
{
    // The message decides, not the code: code 3 with the message "No fill" gives "Error Code: 3;
    // Error: No fill; ", and code 3 with no message gives nothing.
    return params.ErrorMessage.empty()
               ? ""
               : fmt::format("Error Code: {}; Error: {}; ", params.ErrorCode, params.ErrorMessage);
}

} // namespace

void ReportResult(AdResultCallback callback, Result result)
{
    if (callback)
        callback(result);
}

void AdvertisingController::Initialize(std::span<IAdvertisingService* const> services)
{
    // May be null; events are then still logged and raised, just not reported.
    _analyticsAdsService = Resolve<IAnalyticsAdsService>();
    for (IAdvertisingService* service : services) {
        const std::span<IEventAds* const> modules = service->SupportedAdsModules();
        // Takes the first module of this kind; a service without one is passed over.
        const auto found = std::ranges::find(modules, _adType, &IEventAds::GetAdType);
        if (found == modules.end())
            continue;
        _serviceStarts[service].Add(service->OnServiceInitialized.Subscribe(
            this, [this, module = *found](IInitializable& started, InitializationStatus status) {
                // The subscription stays in place after a failed start, so a later start that
                // succeeds still brings the module into use.
                if (status != InitializationStatus::Success)
                    return;
                _modules.push_back(module);
                // Ends the subscription so that the module is added only once. It comes last
                // because dropping the subscription may destroy this lambda and its captured
                // module.
                _serviceStarts.erase(&started);
            }));
        // Does not wait for the start, so events that a module raises early are handled as well.
        Listen(**found);
    }
}

void AdvertisingController::Listen(IEventAds& module)
{
    module.OnAdClick.Subscribe(this, &AdvertisingController::OnAdClick_Handler);
    module.OnAdTryShow.Subscribe(this, &AdvertisingController::OnAdTryShow_Handler);
    // The handler is virtual, so the call reaches BannerController's override although the base
    // class is named here.
    module.OnAdOpened.Subscribe(this, &AdvertisingController::AdvertisingServiceOnAdOpened);
    module.OnAdClosed.Subscribe(this, &AdvertisingController::OnAdClosed_Handler);
    module.OnAdRequested.Subscribe(this, &AdvertisingController::OnAdRequested_Handler);
    module.OnAdRespond.Subscribe(this, &AdvertisingController::OnAdRespond_Handler);
    module.OnAdFullyWatch.Subscribe(this, &AdvertisingController::OnAdFullyWatch_Handler);
    module.OnAdNeeded.Subscribe(this, &AdvertisingController::OnAdNeeded_Handler);
    module.OnImpressionDataReceive.Subscribe(this, &AdvertisingController::OnImpressionDataReceive_Handler);
}

void AdvertisingController::Report(void (IAnalyticsAds::*step)(IAdActionParams&), IAdActionParams& params) const
{
    if (_analyticsAdsService)
        (_analyticsAdsService->*step)(params);
}

void AdvertisingController::OnAdRequested_Handler(IAdActionParams& params)
{
    LogStep(params, "AdRequested");
    Report(&IAnalyticsAds::SendAdRequested, params);
    OnAdRequested.Raise(params);
}

void AdvertisingController::OnAdRespond_Handler(IAdActionParams& params)
{
    LogStep(params, "AdRespond",
            fmt::format("; AdNetworkName = {}; Result = {}; {}", params.AdNetworkName, NameOf(params.ActionResultType),
                        ErrorPart(params)));
    // Other results, such as NoInternet, are logged and raised but not reported as a load or a
    // failed load.
    if (params.ActionResultType == Result::Success)
        Report(&IAnalyticsAds::SendAdLoaded, params);
    else if (params.ActionResultType == Result::Error)
        Report(&IAnalyticsAds::SendAdLoadFailed, params);
    OnAdRespond.Raise(params);
}

void AdvertisingController::OnAdTryShow_Handler(IAdActionParams& params)
{
    Report(&IAnalyticsAds::SendAdTryShow, params);
    OnAdTryShow.Raise(params);
}

void AdvertisingController::AdvertisingServiceOnAdOpened(IAdActionParams& params)
{
    const Result result = params.ActionResultType;
    LogStep(params, "AdOpened",
            fmt::format("; Result = {}; Placement = {}; {}", NameOf(result), _advertisingPlacement, ErrorPart(params)));
    // Unknown and Skip match neither branch and send nothing.
    if (result == Result::Success)
        Report(&IAnalyticsAds::SendAdShow, params);
    else if (result == Result::Error || result == Result::NoInternet || result == Result::NotAvailable)
        Report(&IAnalyticsAds::SendAdShowFailed, params);

    // An ad that failed to open is answered here instead of by a close. The flag is cleared before
    // the callback runs, so the callback can ask for another ad without being refused as busy.
    if (result == Result::Error) {
        _isShowing = false;
        ReportResult(_advertisingHideCallback, result);
    }
    OnAdOpened.Raise(params);
}

void AdvertisingController::OnImpressionDataReceive_Handler(IAdActionParams& params)
{
    LogStep(params, "ImpressionDataReceive",
            fmt::format("; AdNetworkName = {}; AdFormatName = {}", params.AdNetworkName, params.AdFormatName));
    Report(&IAnalyticsAds::SendAdImpressionReceived, params);
}

void AdvertisingController::OnAdClick_Handler(IAdActionParams& params)
{
    LogStep(params, "AdClick",
            fmt::format("; AdNetworkName = {}; Placement = {}", params.AdNetworkName, _advertisingPlacement));
    Report(&IAnalyticsAds::SendAdClicked, params);
    OnAdClick.Raise(params);
}

void AdvertisingController::OnAdFullyWatch_Handler(IAdActionParams& params)
{
    LogStep(params, "Ads Fully Watched",
            fmt::format("; AdNetworkName = {}; Placement = {}", params.AdNetworkName, _advertisingPlacement));
    Report(&IAnalyticsAds::SendAdFullyWatched, params);
    OnAdsFullyWatch.Raise(params);
}

void AdvertisingController::OnAdNeeded_Handler(IAdActionParams& params)
{
    Report(&IAnalyticsAds::SendAdNeeded, params);
}

void AdvertisingController::OnAdClosed_Handler(IAdActionParams& params)
{
    LogStep(params, "AdClosed",
            fmt::format("; AdNetworkName = {}; Result = {}; Placement = {}; {}", params.AdNetworkName,
                        NameOf(params.ActionResultType), _advertisingPlacement, ErrorPart(params)));
    // Cleared before anyone hears of the close. The manager answers OnAdClosed by bringing the
    // banner back, and it would refuse to do so while a full-screen ad still counts as showing.
    _isShowing = false;
    Report(&IAnalyticsAds::SendAdClosed, params);
    OnAdClosed.Raise(params);
    ReportResult(_advertisingHideCallback, params.ActionResultType);
}

// Asks the modules in the order in which their services started and stops at the first that has an
// ad. Each module asked reports the need: if only the second of three has an ad, the first reports
// NotAvailable, the second Unknown and the third nothing.
FullScreenModuleImplementor* FullScreenController::FindAvailable(const std::string& placement) const
{
    for (IEventAds* candidate : _modules) {
        // The cast to a reference throws on a module of another class; Initialize keeps to this by
        // matching the ad type.
        auto& module = dynamic_cast<FullScreenModuleImplementor&>(*candidate);
        module.AdNeeded(placement);
        if (module.IsAdAvailable())
            return &module;
    }
    return nullptr;
}

void FullScreenController::Show(const std::string& placement, AdResultCallback callback)
{
    // Searched for even while an ad is showing, so that the need is reported for refused requests
    // too.
    FullScreenModuleImplementor* module = FindAvailable(placement);
    if (!_isShowing && !_modules.empty()) {
        // Stored before the module is called, since the handlers read the callback and placement
        // if the ad opens or fails within that call.
        _advertisingHideCallback = callback;
        SetAdvertisingPlacement(placement);
        if (module) {
            // Set before Show, because a failure inside it clears the flag again; setting it
            // afterwards would leave it stuck.
            _isShowing = true;
            module->Show(placement);
            return;
        }
    }
    // Reached when an ad is already showing, when no service has started or when no module has an
    // ad. A request refused as busy leaves the showing ad's callback in place.
    ReportResult(callback, Result::NotAvailable);
}

void FullScreenController::Hide(AdResultCallback callback)
{
    _isShowing = false;
    ReportResult(callback, Result::Error);
    Halvoren::GetLogger().LogError(_hideError);
}

// Unlike the full-screen search, this raises no event, so it can be asked as often as needed.
BannerModuleImplementor* BannerController::FindAvailable() const
{
    for (IEventAds* candidate : _modules)
        if (auto& module = dynamic_cast<BannerModuleImplementor&>(*candidate); module.IsBannerAvailable())
            return &module;
    return nullptr;
}

void BannerController::Show(const std::string& placement, AdResultCallback callback)
{
    if (!placement.empty())
        SetAdvertisingPlacement(placement);
    // Replaces the callback of an earlier request, which then no longer hears of the opening.
    _advertisingHideCallback = callback;
    if (_isShowing) {
        ReportResult(callback, Result::Success);
    } else if (BannerModuleImplementor* module = FindAvailable()) {
        // Set together with the flag, so that Hide finds a module whenever the flag is true.
        _activeModule = module;
        _isShowing = true;
        // Passes the stored placement rather than the argument, which may be empty.
        module->ShowBanner(AdvertisingPlacement());
    } else {
        ReportResult(callback, Result::NotAvailable);
    }
}

void BannerController::Hide(AdResultCallback callback)
{
    // Let go of first: whoever hears of the close may ask for the banner again.
    if (std::exchange(_isShowing, false))
        std::exchange(_activeModule, nullptr)->HideBanner();
    // Also reported when no banner was showing, so hiding twice does no harm to the caller.
    ReportResult(callback, Result::Success);
}

void BannerController::AdvertisingServiceOnAdOpened(IAdActionParams& params)
{
    AdvertisingController::AdvertisingServiceOnAdOpened(params);
    // The callback is taken out before it is called, so the later close of this banner finds
    // nothing to call, and a new request made from inside the callback keeps its own.
    ReportResult(std::exchange(_advertisingHideCallback, {}), params.ActionResultType);
}

} // namespace sdk
