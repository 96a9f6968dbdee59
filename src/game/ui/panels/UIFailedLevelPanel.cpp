#include "game/ui/panels/UIFailedLevelPanel.h"

#include "engine/canvas/Button.h"
#include "game/boot/CrusherGameBootstrapper.h"
#include "game/boot/GameBootstrapper.h"
#include "game/boot/GameStateMachine.h"
#include "game/boot/GameStates.h"
#include "game/common/Constants.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

void UIFailedLevelPanel::OnShow()
{
    _wiring.restratButton->SetInteractable(true);
}

void UIFailedLevelPanel::G_RestartLevel()
{
    _wiring.restratButton->SetInteractable(false);
    const auto restart = [] {
        if (CrusherGameBootstrapper::Instance())
            CrusherGameBootstrapper::LoadLevel();
        else
            GameBootstrapper::Instance()->GetGameStateMachine().EnterState<LoadGameState>();
    };
    ContinueAfterInterstitial(Constants::Placements::Inter::RESTART_GAME, engine::Bind(this, restart));
}

} // namespace game
