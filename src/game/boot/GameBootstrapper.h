#pragma once

#include "game/boot/BootstrapperBase.h"
#include "game/ui/states/GameStateMachine.h"

namespace game {

/// Starts the running mode: services, states, the SDK, the notification permission, and at last the first level.
class GameBootstrapper : public BootstrapperBase {
public:
    explicit GameBootstrapper(Wiring wiring) : BootstrapperBase(std::move(wiring)) {}

    /// Empty outside the running mode's scene.
    static engine::Ref<GameBootstrapper> Instance() { return _instance; }

    GameStateMachine& GetGameStateMachine() { return _gameStateMachine.value(); }
    void StartGame();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SDKInitialized_Handler() override;
    engine::Routine Coroutine_RequestNotificationPermission(engine::Action onComplete);
    engine::Routine WaitFirebaseAndSendID();
    engine::Routine Coroutine_DelayStart() override;

    static inline engine::Ref<GameBootstrapper> _instance;

    std::optional<GameStateMachine> _gameStateMachine;
};

} // namespace game
