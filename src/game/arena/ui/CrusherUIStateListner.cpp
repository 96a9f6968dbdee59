#include "game/arena/ui/CrusherUIStateListner.h"

#include "game/boot/CrusherStates.h"
#include "game/services/ServicesHubBase.h"
#include "game/ui/screens/ScreenService.h"

namespace game {

void CrusherUIStateListner::OnEnable()
{
    // Until the first menu there is no screen for the resume panel to go back to.
    LockAppOpenInter = true;
    CrusherGameplayState::OnStateEnter.Subscribe(this, &CrusherUIStateListner::OnStartGameplay);
    CrusherMainMenuState::OnEnterState.Subscribe(this, &CrusherUIStateListner::OnEnterMenuState);
    CrusherResultState::OnPlayerLost.Subscribe(this, &CrusherUIStateListner::OnPlayerLost);
}

void CrusherUIStateListner::OnDisable()
{
    CrusherGameplayState::OnStateEnter.Unsubscribe(this);
    CrusherMainMenuState::OnEnterState.Unsubscribe(this);
    CrusherResultState::OnPlayerLost.Unsubscribe(this);
}

void CrusherUIStateListner::OnEnterMenuState() const
{
    LockAppOpenInter = false;
    auto& screens = Service<ScreenService>();
    // Every other panel that leads here has hidden itself.
    screens.ShowPanelByType(UIPanelType::MAIN_MENU_PANEL,
                            screens.CurrentPanelType() == UIPanelType::LEVEL_FAILED_PANEL);
}

} // namespace game
