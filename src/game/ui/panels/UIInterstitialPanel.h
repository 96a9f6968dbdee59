#pragma once

#include "game/common/Enums.h"
#include "game/services/screens/IInterstitialPanel.h"
#include "game/services/screens/UIPanel.h"

namespace game {

class SplashPanel;
class TimerPanel;

/// Announces an interstitial with a countdown or a splash. Either runs for the configured delay; the panel then hides
/// itself, staying the screen service's current panel, and calls `onComplete`.
class UIInterstitialPanel final : public UIPanel, public IInterstitialPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<SplashPanel> splashPanel;
        engine::Ref<TimerPanel> timerPanel;
    };
    explicit UIInterstitialPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void ShowTimerPanel(engine::Action onComplete) override;
    void ShowInterSplashScreen(engine::Action onComplete) override;

private:
    engine::Action HideAndThen(engine::Action onComplete);

    Wiring _wiring;
};

} // namespace game
