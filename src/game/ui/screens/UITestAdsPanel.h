#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Fake full-screen ads for development, closed by one button. No flow of the game opens them.
class UITestAdsPanel : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> interstitialPanel;
        engine::Ref<engine::GameObject> rewardedPanel;
    };
    explicit UITestAdsPanel(Wiring wiring) : _wiring(wiring) {}

    void OnInterstitialCall_Handler(engine::Action onCloseAction);
    void OnRewardedCall_Handler(engine::Action onCloseAction);
    void OnCloseButtonClick();

private:
    void Open(engine::GameObject& screen, engine::Action onCloseAction);

    Wiring _wiring;
    engine::Ref<engine::GameObject> _currentScreen;
    engine::Action _onCloseAction;
};

/// The same in the arena.
class CrusherUITestAdsPanel final : public UITestAdsPanel {
public:
    using UITestAdsPanel::UITestAdsPanel;
};

} // namespace game
