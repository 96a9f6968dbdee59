/*
 * Brings the running mode from scene creation to its first state. OnCreate builds the services
 * hub, then the state machine that needs it, and links the level requests to state changes. Once
 * the SDK is up, the notification permission is settled, then Coroutine_DelayStart waits for
 * styles and levels, takes the loading canvas down and enters BootState. On a first session the
 * Firebase ID is reported alongside, without holding up the start.
 */
#include "game/boot/GameBootstrapper.h"

#include "device/Notifications.h"
#include "engine/scene/Loop.h"
#include "game/boot/ServicesHub.h"
#include "game/common/CustomDebug.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/balloons/AnzuAdsService.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/StyleService.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/analytics/OrvAnalyticsEvents.h"
#include "game/ui/states/GameStates.h"
#include "game/ui/states/StateRequests.h"
#include "sdk/core/AnrChecker.h"
#include "sdk/core/Halvoren.h"

namespace game {

using device::PermissionStatus;

void GameBootstrapper::OnCreate()
{
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    sdk::AnrChecker().StartChecking();
    _instance = this;
    _wiring.gameSceneReferences->Init();
    (TinyPlayerData::IsSessionEnter() ? GameSceneReferences::LoadingCanvas() : GameSceneReferences::MetaLoadingCanvas())
        .SetActive(true);

    _servicesHub = std::make_unique<ServicesHub>(GameSceneReferences::CoroutineRunner());
    // The state machine takes the hub, so it can exist only after it; the debug service takes the
    // state machine and is therefore registered last.
    _servicesHub->RegisterDebug(_gameStateMachine.emplace(*_servicesHub));
    StateRequests::OnStartLevel.Subscribe(this, [this] { GetGameStateMachine().EnterState<GameplayState>(); });
    StateRequests::OnLoadLevel.Subscribe(this, [this] { GetGameStateMachine().EnterState<LoadGameState>(); });
    // Stays last, so that the hub and the state machine exist before the SDK handler and its
    // coroutines use them.
    StartWithSDK();
}

void GameBootstrapper::OnApplicationFocus(bool hasFocus)
{
    // Focus may arrive before OnCreate has built the hub.
    if (hasFocus && _servicesHub)
        _servicesHub->OnApplicationFocus();
}

void GameBootstrapper::SDKInitialized_Handler()
{
    CustomDebug::Log("[PUSH] Notification request started");
    // The delayed start hangs on the permission coroutine's callback, so the game does not start
    // while the request is still open.
    StartCoroutine(Coroutine_RequestNotificationPermission([this] { StartCoroutine(Coroutine_DelayStart()); }));
    if (TinyPlayerData::IsFirstSession())
        StartCoroutine(WaitFirebaseAndSendID());
}

engine::Routine GameBootstrapper::Coroutine_RequestNotificationPermission(engine::Action onComplete)
{
    constexpr int NEVER_ASKED = -1;
    const int lastAnswer = TinyPlayerData::NotificationRequestStatus();
    // A stored denial is asked again at the next start; other stored answers skip the request and
    // go straight to onComplete.
    if (lastAnswer == NEVER_ASKED || lastAnswer == static_cast<int>(PermissionStatus::Denied)) {
        const device::PermissionRequest request;
        co_await engine::Until([&] { return request.Status() != PermissionStatus::RequestPending; });
        TinyPlayerData::SetNotificationRequestStatus(static_cast<int>(request.Status()));
        CustomDebug::Log("[PUSH] Notification request status: {}", engine::NameOf(request.Status()));
    }
    onComplete();
}

engine::Routine GameBootstrapper::WaitFirebaseAndSendID()
{
    co_await engine::Until(sdk::Halvoren::IsInitialized);
    OrvAnalyticsEvents::ReportFirebaseId();
    CustomDebug::Log("Send Firebase ID to OrvAnalytics");
    // Cleared only after the report, so a session that ends while still waiting tries again next
    // time.
    TinyPlayerData::SetIsFirstSession(false);
}

engine::Routine GameBootstrapper::Coroutine_DelayStart()
{
    _servicesHub->Resolve<AnzuAdsService>().InitializeSDK();
    co_await engine::Seconds(_wiring.startDelay);

    const auto& styles = _servicesHub->Resolve<StyleService>();
    const auto& levels = _servicesHub->Resolve<LevelsMangerService>();
    // No time limit applies: the loading canvas stays up until both services are ready.
    co_await engine::Until([&] { return styles.IsReady() && levels.IsReady(); });

    // OnCreate chose the canvas by this same flag, so it is written only after that canvas is
    // hidden.
    if (TinyPlayerData::IsSessionEnter()) {
        GameSceneReferences::LoadingCanvas().SetActive(false);
        TinyPlayerData::SetIsSessionEnter();
    } else {
        ReleaseLoadingPanel(GameSceneReferences::MetaLoadingCanvas());
    }
    StartGame();
}

void GameBootstrapper::StartGame()
{
    // The state machine is an optional read with value(), which throws if this runs before
    // OnCreate has filled it.
    GetGameStateMachine().EnterState<BootState>();
}

} // namespace game
