#pragma once

// The reports of the vendors that take only revenue and milestones: every fifth level, and every fifth ad watched.

#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/analytics/AnalyticsGame.h"

namespace sdk {

/// Sends the watched ads' milestones, and leaves an impression's revenue to each vendor.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;

    AbstractAnalyticsAds(IAnalyticsAdsService& adsService, IAnalytics& analytics)
        : _analyticsAdsService(adsService), _analytics(analytics)
    {}

    void SendAdFullyWatched(IAdActionParams& params) override;
    void SendAdRequested(IAdActionParams&) override {}
    void SendAdLoaded(IAdActionParams&) override {}
    void SendAdLoadFailed(IAdActionParams&) override {}
    void SendAdTryShow(IAdActionParams&) override {}
    void SendAdShow(IAdActionParams&) override {}
    void SendAdShowFailed(IAdActionParams&) override {}
    void SendAdNeeded(IAdActionParams&) override {}
    void SendAdClosed(IAdActionParams&) override {}
    void SendAdClicked(IAdActionParams&) override {}

protected:
    IAnalytics& Analytics() const { return _analytics; }

private:
    IAnalyticsAdsService& _analyticsAdsService;
    IAnalytics& _analytics;
};

/// Sends "af_level_achieved5" to "af_level_achieved20", for wins only.
class MilestoneAnalyticsGame final : public AbstractAnalyticsGame {
public:
    MilestoneAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics);

    void NotifyLevelStart(int, const std::string&, const Parameters&) override {}

private:
    std::string GetLevelCompleteEventName(int level, bool completed) const override;
};

} // namespace sdk
