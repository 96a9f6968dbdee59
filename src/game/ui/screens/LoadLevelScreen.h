#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/ScreenBase.h"

namespace engine {
class Button;
}

namespace game {

class GameStateMachine;

/// A screen whose one button loads the current level. Its Init takes the game's state machine.
class LoadLevelScreen : public ScreenBase {
public:
    struct Wiring {
        engine::Ref<engine::Button> button;
    };
    explicit LoadLevelScreen(Wiring wiring) : _wiring(wiring) {}

    void Init(engine::Object* parameter = nullptr) override;
    void Dispose() override;

private:
    void Button_OnClick();

    Wiring _wiring;
    engine::Ref<GameStateMachine> _stateMachine;
    engine::Subscriptions _subscriptions;
};

class LoseScreen final : public LoadLevelScreen {
public:
    using LoadLevelScreen::LoadLevelScreen;
};

class VictoryScreen final : public LoadLevelScreen {
public:
    using LoadLevelScreen::LoadLevelScreen;
};

} // namespace game
