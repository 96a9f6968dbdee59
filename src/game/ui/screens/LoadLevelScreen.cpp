#include "game/ui/screens/LoadLevelScreen.h"

#include "engine/canvas/Button.h"
#include "game/boot/GameStateMachine.h"
#include "game/boot/GameStates.h"

namespace game {

void LoadLevelScreen::Init(engine::Object* parameter)
{
    _wiring.button->OnClick.Subscribe(this, &LoadLevelScreen::Button_OnClick);
    if (auto* stateMachine = dynamic_cast<GameStateMachine*>(parameter))
        _stateMachine = stateMachine;
}

void LoadLevelScreen::Dispose()
{
    _wiring.button->OnClick.Unsubscribe(this);
}

void LoadLevelScreen::Button_OnClick()
{
    if (_stateMachine)
        _stateMachine->EnterState<LoadGameState>();
}

} // namespace game
