/*
 * Starts the countdown or the splash with the same configured delay, and routes the end of either
 * through HideAndThen.
 */
#include "game/ui/panels/UIInterstitialPanel.h"

#include "game/config/AdsConfig.h"
#include "game/ui/panels/WarningPart.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

void UIInterstitialPanel::ShowTimerPanel(engine::Action onComplete)
{
    _wiring.timerPanel->OnComplete(HideAndThen(std::move(onComplete)));
    _wiring.timerPanel->Enable(GetAdsConfig().DelayBeforeInterstitial);
}

void UIInterstitialPanel::ShowInterSplashScreen(engine::Action onComplete)
{
    _wiring.splashPanel->OnComplete.Subscribe(this, HideAndThen(std::move(onComplete)));
    _wiring.splashPanel->Enable(GetAdsConfig().DelayBeforeInterstitial);
}

engine::Action UIInterstitialPanel::HideAndThen(engine::Action onComplete)
{
    return engine::Bind(this, [this, onComplete = std::move(onComplete)] {
        // Hiding comes before the callback, so whatever the callback shows is not affected by this
        // panel closing. An empty callback just hides the panel.
        Hide();
        if (onComplete)
            onComplete();
    });
}

} // namespace game
