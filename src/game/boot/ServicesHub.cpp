/*
 * Registers the running mode's services in dependency order. Register hands back the new service,
 * and those that others need are kept in local references and passed on as constructor arguments,
 * so a service has to stand below all it takes. The debug service is the exception: it needs the
 * state machine, which itself needs the finished hub, so it is added in a second step.
 */
#include "game/boot/ServicesHub.h"

#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/SceneMangerService.h"
#include "game/run/balloons/AnzuAdsService.h"
#include "game/run/enemies/EnemiesService.h"
#include "game/run/level/CameraService.h"
#include "game/run/level/GameService.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/run/level/StyleService.h"
#include "game/run/tutorial/TutorialService.h"
#include "game/services/AdsService.h"
#include "game/services/DebugService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/InputService.h"
#include "game/services/InternetReachabilityService.h"
#include "game/services/LinkService.h"
#include "game/services/PushNotificationService.h"
#include "game/services/ResourcesService.h"
#include "game/services/TimeService.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "game/ui/rate_us/RateUsService.h"

namespace game {

void ServicesHub::RegisterServices(ICoroutineRunnerService& runner)
{
    // The runner comes from the caller and is registered as it is, while the services below are
    // created here.
    RegisterService<ICoroutineRunnerService>(runner);
    Register<LinkService>();
    Register<InternetReachabilityService>();
    auto& resources = Register<ResourcesService>();
    Register<PushNotificationService>(resources);
    Register<TimeService, ITimeService>(runner, resources);
    auto& styles = Register<StyleService>(resources);
    Register<VfxService>(resources);
    auto& gameObjects = Register<GameObjectsService>(resources);
    auto& input = Register<InputService, IInputService>(runner);
    Register<SceneMangerService>();
    // Needs objects, resources and styles, and is itself needed by the rating, player, camera,
    // tutorial and game services, which fixes its place in the middle.
    auto& levels = Register<LevelsMangerService>(gameObjects, resources, styles);
    Register<AnzuAdsService>(gameObjects);
    auto& screens = Register<ScreenService>(gameObjects);
    Register<RateUsService>(runner, levels, screens, resources);
    auto& player = Register<PlayerService>(gameObjects, levels, resources);
    auto& enemies = Register<EnemiesService>(runner, player, resources);
    Register<CameraService>(player, resources, levels, runner);
    // IsActive is handed over itself, not its result at this moment, so the ads service can ask
    // for the current state later.
    Register<AdsService>(resources, gameObjects, screens, input, GameType::Marovane,
                         AppOpenInterstitialPanel::IsActive);
    Register<VibrationService>(resources, runner);
    Register<TutorialService>(levels, player);
    // Joins input, levels, player and enemies, so it cannot move above any of them.
    Register<GameService>(input, levels, player, enemies);
}

void ServicesHub::RegisterDebug(IStateMachine& gameStateMachine)
{
    // Registered after the constructor's Build has run, so Init is called here by hand.
    Register<DebugService, IDebugService>(gameStateMachine, GameType::Marovane).Init();
}

} // namespace game
