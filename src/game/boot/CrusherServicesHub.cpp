/*
 * Creates the arena's services and hands each one the services it depends on. Register returns a
 * reference to the new service, and later lines pass it on as a constructor argument, so the order
 * of the lines is the order of dependencies. The debug service is kept apart because it also needs
 * the state machine.
 */
#include "game/boot/CrusherServicesHub.h"

#include "game/arena/creature/CrusherCameraService.h"
#include "game/arena/creature/CrusherInputService.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/arena/level/CrusherGameService.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/level/CrusherStyleService.h"
#include "game/arena/ui/CrusherRateUsService.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/SceneMangerService.h"
#include "game/services/AdsService.h"
#include "game/services/DebugService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/InternetReachabilityService.h"
#include "game/services/ResourcesService.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"

namespace game {

void CrusherServicesHub::RegisterServices(ICoroutineRunnerService& runner)
{
    // The runner already exists outside the hub, so it is registered as it is rather than
    // constructed.
    RegisterService<ICoroutineRunnerService>(runner);
    Register<InternetReachabilityService>();
    auto& resources = Register<ResourcesService>();
    auto& style = Register<CrusherStyleService>(resources);
    Register<VfxService>(resources);
    auto& gameObjects = Register<GameObjectsService>(resources);
    auto& input = Register<CrusherInputService, IInputService>(runner);
    Register<SceneMangerService>();
    // Levels take the style service, and the rate-us, player, camera and game services below take
    // levels.
    auto& levels = Register<CrusherLevelsMangerService>(gameObjects, resources, style);
    Register<CrusherRateUsService>(runner, levels);
    auto& screens = Register<ScreenService>(gameObjects);
    auto& player = Register<CrusherPlayerService>(gameObjects, levels);
    Register<CrusherCameraService>(resources, levels, runner);
    auto& ads = Register<AdsService>(resources, gameObjects, screens, input, GameType::Tessivol,
                                     AppOpenInterstitialPanel::IsActive);
    Register<VibrationService>(resources, runner);
    // Takes the input, levels, player and ads services among others, so it has to follow them all.
    Register<CrusherGameService>(input, levels, player, ads, resources, gameObjects);
}

// Call this after the state machine exists; the machine itself is built from this hub, so
// RegisterServices could not receive it.
void CrusherServicesHub::RegisterDebug(IStateMachine& gameStateMachine)
{
    Register<DebugService, IDebugService>(gameStateMachine, GameType::Tessivol).Init();
}

} // namespace game
