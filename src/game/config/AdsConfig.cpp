/*
 * Fills the ad pacing from a record. Each key is spelled like its member, and a key renamed here
 * no longer matches records that use the old spelling.
 */
#include "game/config/AdsConfig.h"

namespace game {

void AdsConfig::Read(engine::RecordReader& read)
{
    read("NoThanksDelay", NoThanksDelay);
    read("PopupNoThanks", PopupNoThanks);
    read("CoreDelayBetweenInterstitials", CoreDelayBetweenInterstitials);
    read("MetaDelayBetweenInterstitials", MetaDelayBetweenInterstitials);
    read("EnableAfterLevel", EnableAfterLevel);
    read("DelayBeforeInterstitial", DelayBeforeInterstitial);
    read("IsRewardedAvailable", IsRewardedAvailable);
    read("EnableAdsInCoreAfterLevelIndex", EnableAdsInCoreAfterLevelIndex);
}

} // namespace game
