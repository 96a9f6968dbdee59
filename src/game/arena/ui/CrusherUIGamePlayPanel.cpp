/*
 * Gives input to the touch area and starts the mission label while the panel is shown, and undoes
 * both on hiding.
 */
#include "game/arena/ui/CrusherUIGamePlayPanel.h"

#include "game/hub/ServicesHubBase.h"
#include "game/services/IInputService.h"
#include "game/services/InputHandler.h"

namespace game {

void CrusherUIGamePlayPanel::Init()
{
    UIPanel::Init();
    _wiring.missionLabel->Construct(_mission, _wiring.missionData);
}

void CrusherUIGamePlayPanel::OnShow()
{
    Service<IInputService>().SetInputHandler(*_wiring.inputHandler);
    _wiring.missionLabel->Initialize();
}

void CrusherUIGamePlayPanel::OnHide()
{
    _wiring.missionLabel->Dispose();
    // Hiding tolerates an absent input service, which can then be skipped, while showing requires
    // one.
    if (auto* input = TryService<IInputService>())
        input->ReleaseInput();
}

} // namespace game
