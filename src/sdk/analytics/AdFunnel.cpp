#include "sdk/analytics/AdFunnel.h"

#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/ValueUtility.h"

#include <fmt/format.h>

namespace sdk {

namespace {

constexpr const char* MediationParameter = "med";
constexpr const char* RetryParameter = "retry";
constexpr const char* NumberParameter = "num";
constexpr const char* ErrorCodeParameter = "errcode";
constexpr const char* ErrorMessageParameter = "errtext";
constexpr const char* IsAdCachedParameter = "ad_in_cache";
constexpr const char* PlacementParameter = "placement";
constexpr const char* CreativeIdParameter = "creative_id";
constexpr const char* AdNetworkParameter = "ad_network";
constexpr const char* VisibilityParameter = "visible";
constexpr const char* AdapterParameter = "adapter";
constexpr const char* TimeParameter = "time";
constexpr const char* VersionParameter = "ver";

constexpr std::chrono::seconds INTERSTITIAL_NEEDED_DELAY{15};
constexpr std::chrono::seconds REWARDED_NEEDED_DELAY{60};

std::string_view GetAdEventName(AdType adType)
{
    switch (adType) {
    case AdType::RewardedVideo: return "reward";
    case AdType::Interstitial: return "inter";
    case AdType::Banner: return "banner";
    default: return "unknown";
    }
}

std::string TimeText(ICustomAdapterRequestAdData& data)
{
    return ValueUtility::ToStringInvariant(data.Time, 3);
}

} // namespace

void AbstractAnalyticsAdsWithCounters::Send(std::string_view step, IAdActionParams& params,
                                            const Parameters& parameters) const
{
    Parameters all{{MediationParameter, params.MediationName}};
    _analytics.SendEvent(fmt::format("ad_{}_{}", GetAdEventName(_adType), step),
                         ValueUtility::Add(all, parameters, true));
}

void AbstractAnalyticsAdsWithCounters::SendForAd(std::string_view step, IAdActionParams& params) const
{
    Send(
        step, params,
        {{NumberParameter, _number}, {PlacementParameter, params.Placement}, {CreativeIdParameter, params.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::BeginNextAd()
{
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(IAdActionParams& params)
{
    Send("response", params,
         {{NumberParameter, _number},
          {RetryParameter, _retry},
          {AdNetworkParameter, params.AdNetworkName},
          {CreativeIdParameter, params.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(IAdActionParams& params)
{
    Send("response_error", params,
         {{NumberParameter, _number},
          {RetryParameter, _retry},
          {ErrorCodeParameter, params.ErrorCode},
          {ErrorMessageParameter, params.ErrorMessage}});
    ++_retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(IAdActionParams& params)
{
    SendForAd("click", params);
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(IAdActionParams& params)
{
    Parameters parameters = params.ImpressionParameters;
    parameters.Set(NumberParameter, _number);
    parameters.Set(CreativeIdParameter, params.CreativeId);
    Send("ilrd", params, parameters);
}

void AnalyticsBannerAdsWithCounters::SendAdRequested(IAdActionParams& params)
{
    Send("request", params, {});
}

void AnalyticsBannerAdsWithCounters::SendAdLoaded(IAdActionParams& params)
{
    AbstractAnalyticsAdsWithCounters::SendAdLoaded(params);
    BeginNextAd();
}

void AnalyticsBannerAdsWithCounters::SendAdShow(IAdActionParams& params)
{
    Send("visible", params, {{VisibilityParameter, "on"}, {PlacementParameter, params.Placement}});
}

void AnalyticsBannerAdsWithCounters::SendAdClosed(IAdActionParams& params)
{
    Send("visible", params, {{VisibilityParameter, "off"}, {PlacementParameter, params.Placement}});
}

AnalyticsFullScreenAdsWithCounters::AnalyticsFullScreenAdsWithCounters(IAnalyticsGameService& gameService,
                                                                       IAnalytics& analytics, AdType adType)
    : AbstractAnalyticsAdsWithCounters(analytics, adType),
      _adNeededEventDelay(adType == AdType::Interstitial ? INTERSTITIAL_NEEDED_DELAY : REWARDED_NEEDED_DELAY)
{
    gameService.OnAnyEventSent.Subscribe(this, &AnalyticsFullScreenAdsWithCounters::ResetAdNeededLastEvents);
}

void AnalyticsFullScreenAdsWithCounters::SendAdRequested(IAdActionParams& params)
{
    Send("request", params, {{NumberParameter, Number()}, {RetryParameter, Retry()}});
}

void AnalyticsFullScreenAdsWithCounters::SendAdNeeded(IAdActionParams& params)
{
    const engine::Clock::LocalTime now = engine::Clock::LocalNow();
    const bool isAdCached = params.ActionResultType != AdActionResultType::NotAvailable;
    const auto last = std::ranges::find_if(_lastAdNeededLogs, [&](const AdNeededEventLog& log) {
        return log.Mediation == params.MediationName && log.Placement == params.Placement;
    });
    if (last != _lastAdNeededLogs.end()) {
        if (now - last->TimeStamp <= _adNeededEventDelay && last->IsAdCached == isAdCached)
            return;
        _lastAdNeededLogs.erase(last);
    }

    Send("needed", params,
         {{NumberParameter, Number()},
          {IsAdCachedParameter, isAdCached ? 1 : 0},
          {PlacementParameter, params.Placement}});
    _lastAdNeededLogs.push_back({params.MediationName, params.Placement, now, isAdCached});
}

void AnalyticsFullScreenAdsWithCounters::SendAdShowFailed(IAdActionParams& params)
{
    Send("show_error", params,
         {{NumberParameter, Number()},
          {PlacementParameter, params.Placement},
          {ErrorCodeParameter, params.ErrorCode},
          {ErrorMessageParameter, params.ErrorMessage},
          {CreativeIdParameter, params.CreativeId}});
}

void AnalyticsFullScreenAdsWithCounters::SendAdFullyWatched(IAdActionParams& params)
{
    if (params.AdType == AdType::RewardedVideo)
        SendForAd("full", params);
}

void AnalyticsFullScreenAdsWithCounters::SendAdClosed(IAdActionParams& params)
{
    SendForAd("close", params);
    BeginNextAd();
}

void AnalyticsAdMediations::SendMediationInit(std::string_view mediationName, std::string_view version)
{
    _analytics.SendEvent("med_sdk_init", {{MediationParameter, mediationName}, {VersionParameter, version}});
}

void AnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName)
{
    _analytics.SendEvent("med_sdk_init_success", {{MediationParameter, mediationName}});
}

void AnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName)
{
    _analytics.SendEvent("med_sdk_init_error", {{MediationParameter, mediationName}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data)
{
    Send("request", data, {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data)
{
    Send("response", data, {{TimeParameter, TimeText(data)}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data)
{
    Send("response_error", data,
         {{ErrorCodeParameter, data.ErrorCode},
          {ErrorMessageParameter, data.ErrorMessage},
          {TimeParameter, TimeText(data)}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data)
{
    Send("response_timeout", data, {{TimeParameter, TimeText(data)}});
}

void AnalyticsAdMediations::Send(std::string_view step, ICustomAdapterRequestAdData& data,
                                 const Parameters& parameters) const
{
    Parameters all{{MediationParameter, data.Mediation}, {AdapterParameter, data.Adapter}};
    ValueUtility::Add(all, parameters, true);
    ValueUtility::Add(all, data.Data, false);
    _analytics.SendEvent(fmt::format("custom_ad_{}_{}", GetAdEventName(data.AdType), step), all);
}

} // namespace sdk
