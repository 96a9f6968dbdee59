#pragma once

// The ready-made ad reports of the vendors that take the whole funnel: one event for each step of each ad.

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "sdk/analytics/AnalyticsAds.h"

namespace sdk {

class IAnalytics;
class IAnalyticsGameService;

/// Numbers the ads of one kind in this run, and counts the failed loads of each.
class AbstractAnalyticsAdsWithCounters : public engine::Object, public IAnalyticsAds {
public:
    void SendAdLoaded(IAdActionParams& params) override;
    void SendAdLoadFailed(IAdActionParams& params) override;
    void SendAdClicked(IAdActionParams& params) override;
    void SendAdImpressionReceived(IAdActionParams& params) override;

protected:
    AbstractAnalyticsAdsWithCounters(IAnalytics& analytics, AdType adType) : _analytics(analytics), _adType(adType) {}

    /// Sends "ad_<kind>_<step>" with the mediation's name and then `parameters`.
    void Send(std::string_view step, IAdActionParams& params, const Parameters& parameters) const;
    /// The same with what tells this very ad from others.
    void SendForAd(std::string_view step, IAdActionParams& params) const;
    void BeginNextAd();
    int Number() const { return _number; }
    int Retry() const { return _retry; }

private:
    IAnalytics& _analytics;
    AdType _adType;
    int _number = 1;
    int _retry = 0;
};

/// A banner's number moves on with each load, so its later events carry the number of the next one.
class AnalyticsBannerAdsWithCounters final : public AbstractAnalyticsAdsWithCounters {
public:
    explicit AnalyticsBannerAdsWithCounters(IAnalytics& analytics)
        : AbstractAnalyticsAdsWithCounters(analytics, AdType::Banner)
    {}

    void SendAdRequested(IAdActionParams& params) override;
    void SendAdLoaded(IAdActionParams& params) override;
    void SendAdShow(IAdActionParams& params) override;
    void SendAdClosed(IAdActionParams& params) override;
    void SendAdTryShow(IAdActionParams&) override {}
    void SendAdShowFailed(IAdActionParams&) override {}
    void SendAdNeeded(IAdActionParams&) override {}
    void SendAdFullyWatched(IAdActionParams&) override {}
};

/// Interstitials or rewarded videos, whose number moves on with each close.
class AnalyticsFullScreenAdsWithCounters final : public AbstractAnalyticsAdsWithCounters {
public:
    AnalyticsFullScreenAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics, AdType adType);

    void SendAdRequested(IAdActionParams& params) override;
    /// The game asks for an ad all the time. The same question with the same answer is reported again only after a
    /// while, or after a level event.
    void SendAdNeeded(IAdActionParams& params) override;
    void SendAdTryShow(IAdActionParams& params) override { SendForAd("try_show", params); }
    void SendAdShow(IAdActionParams& params) override { SendForAd("show", params); }
    void SendAdShowFailed(IAdActionParams& params) override;
    void SendAdFullyWatched(IAdActionParams& params) override;
    void SendAdClosed(IAdActionParams& params) override;

private:
    struct AdNeededEventLog {
        std::string Mediation;
        std::string Placement;
        engine::Clock::LocalTime TimeStamp;
        bool IsAdCached = false;
    };

    void ResetAdNeededLastEvents() { _lastAdNeededLogs.clear(); }

    std::chrono::seconds _adNeededEventDelay;
    std::vector<AdNeededEventLog> _lastAdNeededLogs;
};

/// The mediation's start, and the header bidder's requests.
class AnalyticsAdMediations final : public IAnalyticsAdMediations, public IAnalyticsAdMediationsWithCustomAdapters {
public:
    explicit AnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data) override;

private:
    void Send(std::string_view step, ICustomAdapterRequestAdData& data, const Parameters& parameters) const;

    IAnalytics& _analytics;
};

} // namespace sdk
