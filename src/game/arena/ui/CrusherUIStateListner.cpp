#include "game/arena/ui/CrusherUIStateListner.h"

#include "game/arena/states/CrusherStates.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void CrusherUIStateListner::OnEnable()
{
    // Until the first menu there is no screen for the resume panel to go back to.
    LockAppOpenInter = true;
    _subscriptions.Add(CrusherGameplayState::OnStateEnter.Subscribe(this, &CrusherUIStateListner::OnStartGameplay));
    _subscriptions.Add(CrusherMainMenuState::OnEnterState.Subscribe(this, &CrusherUIStateListner::OnEnterMenuState));
    _subscriptions.Add(CrusherResultState::OnPlayerLost.Subscribe(this, &CrusherUIStateListner::OnPlayerLost));
}

void CrusherUIStateListner::OnDisable()
{
    _subscriptions.Clear();
}

void CrusherUIStateListner::OnEnterMenuState() const
{
    LockAppOpenInter = false;
    auto& screens = Service<ScreenService>();
    // Every other panel that leads here has hidden itself.
    const bool hasFailed = screens.CurrentPanelType() == UIPanelType::LEVEL_FAILED_PANEL;
    screens.ShowPanelByType(UIPanelType::MAIN_MENU_PANEL, hasFailed ? PreviousPanel::Hide : PreviousPanel::Keep);
}

} // namespace game
