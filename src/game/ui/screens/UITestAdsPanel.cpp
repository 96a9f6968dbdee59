/*
 * Opens one of two fake ad screens and holds it with its close action until the close button ends
 * both.
 */
#include "game/ui/screens/UITestAdsPanel.h"

namespace game {

void UITestAdsPanel::OnInterstitialCall_Handler(engine::Action onCloseAction)
{
    Open(*_wiring.interstitialPanel, std::move(onCloseAction));
}

void UITestAdsPanel::OnRewardedCall_Handler(engine::Action onCloseAction)
{
    Open(*_wiring.rewardedPanel, std::move(onCloseAction));
}

void UITestAdsPanel::Open(engine::GameObject& screen, engine::Action onCloseAction)
{
    screen.SetActive(true);
    _currentScreen = screen;
    _onCloseAction = std::move(onCloseAction);
}

void UITestAdsPanel::OnCloseButtonClick()
{
    if (const auto screen = std::exchange(_currentScreen, nullptr))
        screen->SetActive(false);
    // Both members are emptied before the action runs, so an action that opens another ad keeps
    // its new screen and callback, and a second click does nothing.
    if (const engine::Action action = std::exchange(_onCloseAction, nullptr))
        action();
}

} // namespace game
