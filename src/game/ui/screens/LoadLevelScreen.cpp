/*
 * Listens to its button from Init to Dispose, and a click sends the stored state machine into
 * LoadGameState.
 */
#include "game/ui/screens/LoadLevelScreen.h"

#include "engine/canvas/Button.h"
#include "game/ui/states/GameStateMachine.h"
#include "game/ui/states/GameStates.h"

namespace game {

void LoadLevelScreen::Init(engine::Object* parameter)
{
    _subscriptions.Add(_wiring.button->OnClick.Subscribe(this, &LoadLevelScreen::Button_OnClick));
    // A null or unrelated parameter keeps the machine from an earlier Init; without one, clicks do
    // nothing.
    if (auto* stateMachine = dynamic_cast<GameStateMachine*>(parameter))
        _stateMachine = stateMachine;
}

void LoadLevelScreen::Dispose()
{
    _subscriptions.Clear();
}

void LoadLevelScreen::Button_OnClick()
{
    if (_stateMachine)
        _stateMachine->EnterState<LoadGameState>();
}

} // namespace game
