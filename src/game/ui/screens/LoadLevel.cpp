/*
 * Picks the bootstrapper by whether the crusher one has an instance; otherwise the other one must
 * exist, as its pointer is used unchecked.
 */
#include "game/ui/screens/LoadLevel.h"

#include "game/boot/CrusherGameBootstrapper.h"
#include "game/boot/GameBootstrapper.h"
#include "game/boot/GameStateMachine.h"
#include "game/boot/GameStates.h"

namespace game {

void LoadLevelOfCurrentMode()
{
    if (CrusherGameBootstrapper::Instance())
        CrusherGameBootstrapper::LoadLevel();
    else
        GameBootstrapper::Instance()->GetGameStateMachine().EnterState<LoadGameState>();
}

} // namespace game
