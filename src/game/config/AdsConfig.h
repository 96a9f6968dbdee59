#pragma once

#include "engine/assets/Record.h"

namespace game {

/// The pacing of ads. Delays are in seconds.
struct AdsConfig {
    int NoThanksDelay = 0;   ///< Until a panel shows its skip button.
    float PopupNoThanks = 0; ///< Until a reward popup does.
    int CoreDelayBetweenInterstitials = 0;
    int MetaDelayBetweenInterstitials = 0;
    int EnableAfterLevel = 2;          ///< The arena has interstitials after this level number.
    float DelayBeforeInterstitial = 0; ///< How long the countdown or the splash runs.
    bool IsRewardedAvailable = false;
    int EnableAdsInCoreAfterLevelIndex = 0; ///< The first running level index with interstitials.

    void Read(engine::RecordReader& read);
};

} // namespace game
