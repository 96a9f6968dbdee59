/*
 * Registers the arena's states and wires them to services from the hub. It enters none of them
 * itself.
 */
#include "game/arena/states/CrusherGameStateMachine.h"

#include "game/arena/level/CrusherGameService.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/states/CrusherStates.h"
#include "game/arena/ui/CrusherRateUsService.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"

namespace game {

CrusherGameStateMachine::CrusherGameStateMachine(const ServicesHubBase& hub)
{
    auto& game = hub.Resolve<CrusherGameService>();
    // Boot, load and gameplay receive the machine because they move on by themselves; menu and
    // result don't. The states keep references, so the services must outlive this machine.
    AddState<CrusherBootState>(*this);
    AddState<CrusherLoadGameState>(*this, game, hub.Resolve<ICoroutineRunnerService>());
    AddState<CrusherMainMenuState>(hub.Resolve<ScreenService>());
    AddState<CrusherGameplayState>(*this, hub.Resolve<CrusherLevelsMangerService>(), game,
                                   hub.Resolve<CrusherRateUsService>());
    AddState<CrusherResultState>();
}

} // namespace game
