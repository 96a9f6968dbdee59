/*
 * Wraps the ads service in free functions keyed by placement name. A rewarded request checks
 * readiness, reports the click if asked, and then shows the ad, with the outcome arriving through
 * the callbacks. An interstitial request passes the continuation to the ad, or runs it on the spot
 * when no ad can be shown.
 */
#include "game/ui/screens/AdPrompts.h"

#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/AdsService.h"
#include "game/services/ResourcesService.h"
#include "game/services/analytics/AppMetricaCustomEvents.h"

namespace game {

const AdsConfig& GetAdsConfig()
{
    return Service<ResourcesService>().GetGameConfig().AdsConfig;
}

bool IsRewardedAdReady(std::string_view placement)
{
    return Service<AdsService>().IsCanShowRewarded(std::string(placement));
}

bool TryShowRewardedAd(std::string_view placement, ClickReport report, engine::Action onSuccess,
                       engine::Action onFailed)
{
    if (!IsRewardedAdReady(placement))
        return false;
    const std::string name(placement);
    // The click is reported after the readiness check, so a tap that finds no ad sends nothing.
    if (report == ClickReport::Send)
        AppMetricaCustomEvents::NotifyRewardedClick(name);
    Service<AdsService>().ShowRewarded(name, std::move(onSuccess), std::move(onFailed));
    return true;
}

void ContinueAfterInterstitial(std::string_view placement, const engine::Action& next)
{
    AdsService& ads = Service<AdsService>();
    const std::string name(placement);
    if (ads.IsCanShowInterstitial(name))
        ads.ShowInterstitial(name, WarningPanelType::SplashScreen, next, PreviousPanel::Hide);
    else
        next();
}

} // namespace game
