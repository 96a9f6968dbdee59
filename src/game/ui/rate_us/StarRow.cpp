/*
 * Passes a tap up the row: the button's click becomes a number in ButtonDecorator, and
 * ButtonRowHandler raises that number as its own event. StateButtonView separately switches a
 * star's look and whether it can be tapped.
 */
#include "game/ui/rate_us/StarRow.h"

#include "engine/canvas/Button.h"
#include "game/common/ButtonScaler.h"

namespace game {

void ButtonDecorator::Initialize()
{
    _subscriptions.Add(_button->OnClick.Subscribe(this, [this] { OnClicked.Raise(_number); }));
}

void ButtonDecorator::Dispose()
{
    _subscriptions.Clear();
}

void ButtonRowHandler::Initialize()
{
    for (ButtonDecorator& button : _wiring.buttons) {
        button.Initialize();
        _subscriptions.Add(button.OnClicked.Subscribe(this, [this](int number) { OnButtonClicked.Raise(number); }));
    }
}

void ButtonRowHandler::Dispose()
{
    _subscriptions.Clear();
    for (ButtonDecorator& button : _wiring.buttons)
        button.Dispose();
}

void StateButtonView::SetState(RewardedButtonStateType type)
{
    // A star that is Used ignores later changes, even back to Active. Setting the current state
    // again otherwise just reapplies it.
    if (_currentState == RewardedButtonStateType::Used)
        return;
    _currentState = type;
    for (const RewardedButtonState& state : _wiring.states)
        state.stateRoot->SetActive(state.type == type);
    _wiring.button->SetInteractable(type == RewardedButtonStateType::Active);
    _wiring.scaler->SetIsEnabled(type == RewardedButtonStateType::Active);
}

} // namespace game
