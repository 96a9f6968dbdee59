/*
 * Builds the running mode's states and hands each the services it works with, taken from the hub.
 * The states keep references to them, so the services must outlive the machine.
 */
#include "game/ui/states/GameStateMachine.h"

#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/balloons/AnzuAdsService.h"
#include "game/run/level/GameService.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/AdsService.h"
#include "game/services/PushNotificationService.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/rate_us/RateUsService.h"
#include "game/ui/states/GameStates.h"

namespace game {

GameStateMachine::GameStateMachine(const ServicesHubBase& hub)
{
    // Resolved up front because two states share each of these; the others are resolved where they
    // are passed.
    auto& notifications = hub.Resolve<PushNotificationService>();
    auto& levels = hub.Resolve<LevelsMangerService>();
    auto& game = hub.Resolve<GameService>();
    auto& ads = hub.Resolve<AdsService>();

    AddState<BootState>(*this, notifications);
    AddState<LoadGameState>(*this, game, hub.Resolve<ResourcesService>(), ads, levels,
                            hub.Resolve<ICoroutineRunnerService>(), notifications);
    // This state and ResultState get no reference to the machine: neither moves on by itself.
    AddState<MainMenuState>(hub.Resolve<ScreenService>());
    AddState<GameplayState>(*this, levels, game, hub.Resolve<RateUsService>(), hub.Resolve<AnzuAdsService>());
    AddState<ResultState>(ads);
}

} // namespace game
