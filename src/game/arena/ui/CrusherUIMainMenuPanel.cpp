/*
 * Waits for a touch on the shared input handler and turns it into the request to start the level;
 * the upgrade views are set up on each showing.
 */
#include "game/arena/ui/CrusherUIMainMenuPanel.h"

#include "engine/core/Log.h"
#include "game/arena/ui/CrusherUpgradesPopup.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/IInputService.h"
#include "game/services/InputHandler.h"
#include "game/ui/states/StateRequests.h"

namespace game {

void CrusherUIMainMenuPanel::OnShow()
{
    Service<IInputService>().SetInputHandler(*_wiring.inputHandler);
    _subscriptions.Add(_wiring.inputHandler->OnDown.Subscribe(this, &CrusherUIMainMenuPanel::G_StartLevel));
    _wiring.upgradesPopup->InitViews();
}

void CrusherUIMainMenuPanel::OnHide()
{
    // Ends only the subscription, so later touches do not start the level again; the input handler
    // stays set.
    _subscriptions.Clear();
}

void CrusherUIMainMenuPanel::G_StartLevel() const
{
    StateRequests::OnStartLevel.Raise();
    engine::Log::Info("===> SNAKE CAN MOVE <===");
}

} // namespace game
