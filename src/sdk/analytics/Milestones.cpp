#include "sdk/analytics/Milestones.h"

#include "engine/core/TypeName.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <fmt/format.h>

namespace sdk {

namespace {

constexpr int MILESTONE_STEP = 5;
constexpr int LAST_LEVEL_MILESTONE = 20;

} // namespace

void AbstractAnalyticsAds::SendAdFullyWatched(IAdActionParams& params)
{
    const bool isRewarded = params.AdType == AdType::RewardedVideo;
    if (!isRewarded && params.AdType != AdType::Interstitial) {
        Halvoren::GetLogger().LogWarning(fmt::format("{}: Not supported AdType ({})", engine::TypeName(typeid(*this)),
                                                     engine::NameOf(params.AdType)));
        return;
    }
    const int count = _analyticsAdsService.GetFullViewsCount(params.AdType);
    if (count <= (isRewarded ? MaxRewardedVideosCount : MaxInterstitialsCount) && count % MILESTONE_STEP == 0)
        _analytics.SendEvent((isRewarded ? "af_ad_reward" : "af_ad_interstitial") + std::to_string(count));
}

MilestoneAnalyticsGame::MilestoneAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsGame(gameService, analytics,
                            {.LevelCompleteEventName = "af_level_achieved",
                             .NotifyEveryNEvent = MILESTONE_STEP,
                             .MaxNotifyLevel = LAST_LEVEL_MILESTONE})
{}

std::string MilestoneAnalyticsGame::GetLevelCompleteEventName(int level, bool completed) const
{
    return AbstractAnalyticsGame::GetLevelCompleteEventName(level, completed) + std::to_string(level);
}

} // namespace sdk
