#pragma once

#include "engine/core/Object.h"

namespace game {

/// The panel that announces an interstitial, with a countdown or a splash, before the ad service shows it.
class IInterstitialPanel {
public:
    virtual ~IInterstitialPanel() = default;

    /// `onComplete` runs once the announcement is over.
    virtual void ShowTimerPanel(engine::Action onComplete) = 0;
    virtual void ShowInterSplashScreen(engine::Action onComplete) = 0;
};

} // namespace game
