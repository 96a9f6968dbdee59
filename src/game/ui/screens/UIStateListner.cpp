/*
 * Turns four state events into panel switches for as long as the component is enabled. A win takes
 * the longest path: a coroutine waits out the app-open interstitial, hides the current panel, and
 * then chooses between the hat promo and the level-complete panel.
 */
#include "game/ui/screens/UIStateListner.h"

#include "game/hub/ServicesHubBase.h"
#include "game/services/ShopController.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "game/ui/states/GameStates.h"

namespace game {

namespace {

void ShowPanel(UIPanelType type)
{
    Service<ScreenService>().ShowPanelByType(type, PreviousPanel::Hide);
}

} // namespace

void UIStateListner::OnEnable()
{
    _subscriptions.Add(GameplayState::OnStateEnter.Subscribe(this, &UIStateListner::OnStartGameplay));
    _subscriptions.Add(MainMenuState::OnEnterState.Subscribe(this, &UIStateListner::OnEnterMenuState));
    _subscriptions.Add(ResultState::OnPlayerLost.Subscribe(this, &UIStateListner::OnPlayerLost));
    _subscriptions.Add(ResultState::OnPlayerWin.Subscribe(this, &UIStateListner::OnPlayerWin));
}

void UIStateListner::OnDisable()
{
    _subscriptions.Clear();
}

void UIStateListner::OnEnterMenuState()
{
    ShowPanel(UIPanelType::MAIN_MENU_PANEL);
}

void UIStateListner::OnPlayerWin()
{
    StartCoroutine(WaitWhileAppOpenWork());
}

engine::Routine UIStateListner::WaitWhileAppOpenWork()
{
    co_await engine::Until([] { return !AppOpenInterstitialPanel::IsActive; });
    Service<ScreenService>().HideCurrentPanel();
    ShowComplete();
}

void UIStateListner::ShowComplete()
{
    // The panel is chosen before the flag below is cleared, because the choice depends on it.
    // Clearing it keeps the same hat from being promoted after the next win.
    ShowPanel(IsNeedHatPromo() ? UIPanelType::HATS_PROMO : UIPanelType::LEVEL_COMPLETE_PANEL);
    ShopController::IsHaveHatOnLevel = false;
}

bool UIStateListner::IsNeedHatPromo()
{
    // Without a hat on the level the picked item isn't looked at, so one remaining from earlier
    // can't bring up the promo.
    if (!ShopController::IsHaveHatOnLevel)
        return false;
    // A hat that was left lying makes way for the next.
    if (!ShopController::PickedHatItem)
        ShopController::Instance()->SkipActualHatConfig();
    return ShopController::PickedHatItem != nullptr;
}

} // namespace game
