#pragma once

#include "game/arena/states/CrusherGameStateMachine.h"
#include "game/boot/BootstrapperBase.h"

#include <optional>

namespace game {

/// Starts the arena: services, states, the SDK if it is not running yet, and at last the current arena.
class CrusherGameBootstrapper : public BootstrapperBase {
public:
    explicit CrusherGameBootstrapper(Wiring wiring) : BootstrapperBase(std::move(wiring)) {}

    /// Empty outside the arena's scene.
    static engine::Ref<CrusherGameBootstrapper> Instance() { return _instance; }
    /// Enters the load state, unless the scene has been left.
    static void LoadLevel();

    CrusherGameStateMachine& GameStateMachine() { return _gameStateMachine.value(); }
    void StartGame();

private:
    void OnCreate() override;
    void OnApplicationQuit() override;
    engine::Routine Coroutine_DelayStart() override;

    static inline engine::Ref<CrusherGameBootstrapper> _instance;
    std::optional<CrusherGameStateMachine> _gameStateMachine;
};

} // namespace game
