#include "sdk/analytics/AdFunnel.h"

#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/ValueUtility.h"

#include <fmt/format.h>

namespace sdk {

namespace {

constexpr const char* MEDIATION_PARAMETER = "med";
constexpr const char* RETRY_PARAMETER = "retry";
constexpr const char* NUMBER_PARAMETER = "num";
constexpr const char* ERROR_CODE_PARAMETER = "errcode";
constexpr const char* ERROR_MESSAGE_PARAMETER = "errtext";
constexpr const char* IS_AD_CACHED_PARAMETER = "ad_in_cache";
constexpr const char* PLACEMENT_PARAMETER = "placement";
constexpr const char* CREATIVE_ID_PARAMETER = "creative_id";
constexpr const char* AD_NETWORK_PARAMETER = "ad_network";
constexpr const char* VISIBILITY_PARAMETER = "visible";
constexpr const char* ADAPTER_PARAMETER = "adapter";
constexpr const char* TIME_PARAMETER = "time";
constexpr const char* VERSION_PARAMETER = "ver";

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
    Parameters all{{MEDIATION_PARAMETER, params.MediationName}};
    _analytics.SendEvent(fmt::format("ad_{}_{}", GetAdEventName(_adType), step),
                         ValueUtility::Add(all, parameters, KeyClash::Overwrite));
}

void AbstractAnalyticsAdsWithCounters::SendForAd(std::string_view step, IAdActionParams& params) const
{
    Send(step, params,
         {{NUMBER_PARAMETER, _number},
          {PLACEMENT_PARAMETER, params.Placement},
          {CREATIVE_ID_PARAMETER, params.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::BeginNextAd()
{
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(IAdActionParams& params)
{
    Send("response", params,
         {{NUMBER_PARAMETER, _number},
          {RETRY_PARAMETER, _retry},
          {AD_NETWORK_PARAMETER, params.AdNetworkName},
          {CREATIVE_ID_PARAMETER, params.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(IAdActionParams& params)
{
    Send("response_error", params,
         {{NUMBER_PARAMETER, _number},
          {RETRY_PARAMETER, _retry},
          {ERROR_CODE_PARAMETER, params.ErrorCode},
          {ERROR_MESSAGE_PARAMETER, params.ErrorMessage}});
    ++_retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(IAdActionParams& params)
{
    SendForAd("click", params);
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(IAdActionParams& params)
{
    Parameters parameters = params.ImpressionParameters;
    parameters.Set(NUMBER_PARAMETER, _number);
    parameters.Set(CREATIVE_ID_PARAMETER, params.CreativeId);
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
    Send("visible", params, {{VISIBILITY_PARAMETER, "on"}, {PLACEMENT_PARAMETER, params.Placement}});
}

void AnalyticsBannerAdsWithCounters::SendAdClosed(IAdActionParams& params)
{
    Send("visible", params, {{VISIBILITY_PARAMETER, "off"}, {PLACEMENT_PARAMETER, params.Placement}});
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
    Send("request", params, {{NUMBER_PARAMETER, Number()}, {RETRY_PARAMETER, Retry()}});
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
         {{NUMBER_PARAMETER, Number()},
          {IS_AD_CACHED_PARAMETER, isAdCached ? 1 : 0},
          {PLACEMENT_PARAMETER, params.Placement}});
    _lastAdNeededLogs.push_back({params.MediationName, params.Placement, now, isAdCached});
}

void AnalyticsFullScreenAdsWithCounters::SendAdShowFailed(IAdActionParams& params)
{
    Send("show_error", params,
         {{NUMBER_PARAMETER, Number()},
          {PLACEMENT_PARAMETER, params.Placement},
          {ERROR_CODE_PARAMETER, params.ErrorCode},
          {ERROR_MESSAGE_PARAMETER, params.ErrorMessage},
          {CREATIVE_ID_PARAMETER, params.CreativeId}});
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
    _analytics.SendEvent("med_sdk_init", {{MEDIATION_PARAMETER, mediationName}, {VERSION_PARAMETER, version}});
}

void AnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName)
{
    _analytics.SendEvent("med_sdk_init_success", {{MEDIATION_PARAMETER, mediationName}});
}

void AnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName)
{
    _analytics.SendEvent("med_sdk_init_error", {{MEDIATION_PARAMETER, mediationName}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data)
{
    Send("request", data, {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data)
{
    Send("response", data, {{TIME_PARAMETER, TimeText(data)}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data)
{
    Send("response_error", data,
         {{ERROR_CODE_PARAMETER, data.ErrorCode},
          {ERROR_MESSAGE_PARAMETER, data.ErrorMessage},
          {TIME_PARAMETER, TimeText(data)}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data)
{
    Send("response_timeout", data, {{TIME_PARAMETER, TimeText(data)}});
}

void AnalyticsAdMediations::Send(std::string_view step, ICustomAdapterRequestAdData& data,
                                 const Parameters& parameters) const
{
    Parameters all{{MEDIATION_PARAMETER, data.Mediation}, {ADAPTER_PARAMETER, data.Adapter}};
    ValueUtility::Add(all, parameters, KeyClash::Overwrite);
    ValueUtility::Add(all, data.Data, KeyClash::KeepExisting);
    _analytics.SendEvent(fmt::format("custom_ad_{}_{}", GetAdEventName(data.AdType), step), all);
}

} // namespace sdk
