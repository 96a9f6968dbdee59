#pragma once

// How the screens' buttons ask for ads.

#include "engine/core/Object.h"

#include <string_view>

namespace game {

struct AdsConfig;

const AdsConfig& GetAdsConfig();
bool IsRewardedAdReady(std::string_view placement);

/// Whether the tap on a rewarded button goes to analytics.
enum class ClickReport { Send, Skip };

/// Shows a rewarded ad, and returns false when none is ready. An ad closed before its reward runs neither callback.
bool TryShowRewardedAd(std::string_view placement, ClickReport report, engine::Action onSuccess,
                       engine::Action onFailed = {});

/// Runs `next` after an interstitial behind the splash, or at once when none is due.
void ContinueAfterInterstitial(std::string_view placement, const engine::Action& next);

} // namespace game
