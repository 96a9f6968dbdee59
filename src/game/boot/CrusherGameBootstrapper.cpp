/*
 * Builds the arena's scene in dependency order and then starts it. OnCreate prepares the scene
 * references, the hub and the state machine before it asks for the SDK, because the delayed start
 * that follows resolves services from that hub. Once style and levels are ready, the loading panel
 * is released and the boot state entered. From then on, StateRequests events and LoadLevel drive
 * the state machine.
 */
#include "game/boot/CrusherGameBootstrapper.h"

#include "engine/scene/Loop.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/level/CrusherStyleService.h"
#include "game/arena/states/CrusherStates.h"
#include "game/boot/CrusherServicesHub.h"
#include "game/common/CustomDebug.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/GameSceneReferences.h"
#include "game/ui/states/StateRequests.h"

namespace game {

void CrusherGameBootstrapper::OnCreate()
{
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    _instance = this;
    _wiring.gameSceneReferences->Init();
    _servicesHub = std::make_unique<CrusherServicesHub>(GameSceneReferences::CoroutineRunner());
    // The machine is built from the hub, and the debug service needs the machine, so debug is
    // registered in this second step.
    _servicesHub->RegisterDebug(_gameStateMachine.emplace(*_servicesHub));
    StateRequests::OnStartLevel.Subscribe(this, [this] { GameStateMachine().EnterState<CrusherGameplayState>(); });
    StateRequests::OnLoadLevel.Subscribe(this, [this] { GameStateMachine().EnterState<CrusherLoadGameState>(); });
    StartWithSDK();
}

void CrusherGameBootstrapper::OnApplicationQuit()
{
    BootstrapperBase::OnApplicationQuit();
    CustomDebug::Log("[PUSH] Session id: {}", TinyPlayerData::SessionId().value_or("null"));
}

engine::Routine CrusherGameBootstrapper::Coroutine_DelayStart()
{
    co_await engine::Seconds(_wiring.startDelay);
    const auto& style = _servicesHub->Resolve<CrusherStyleService>();
    const auto& levels = _servicesHub->Resolve<CrusherLevelsMangerService>();
    // Both services must be ready, as the start delay alone does not guarantee it.
    co_await engine::Until([&] { return style.IsReady() && levels.IsReady(); });
    ReleaseLoadingPanel(GameSceneReferences::LoadingCanvas());
    StartGame();
}

void CrusherGameBootstrapper::StartGame()
{
    GameStateMachine().EnterState<CrusherBootState>();
}

void CrusherGameBootstrapper::LoadLevel()
{
    if (_instance)
        _instance->GameStateMachine().EnterState<CrusherLoadGameState>();
}

} // namespace game
