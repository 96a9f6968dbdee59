#pragma once

// The row of stars of the rate-us popup.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class ButtonScaler;

/// Gives a button a number.
class ButtonDecorator final : public engine::Object {
public:
    ButtonDecorator(engine::Ref<engine::Button> button, int number) : _button(button), _number(number) {}

    engine::Event<int> OnClicked;

    void Initialize();
    void Dispose();

private:
    engine::Ref<engine::Button> _button;
    int _number;
    engine::Subscriptions _subscriptions;
};

/// Reports the number of whichever of its buttons is tapped, from Initialize to Dispose.
class ButtonRowHandler final : public engine::Component {
public:
    struct Wiring {
        std::vector<ButtonDecorator> buttons;
    };
    explicit ButtonRowHandler(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<int> OnButtonClicked;

    void Initialize();
    void Dispose();

private:
    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

enum class RewardedButtonStateType { None, Active, Inactive, Used };

/// A button with a look for each of its states. Only Active can be tapped, and Used is final.
class StateButtonView final : public engine::Component {
public:
    struct RewardedButtonState {
        RewardedButtonStateType type = RewardedButtonStateType::None;
        engine::Ref<engine::GameObject> stateRoot;
    };
    struct Wiring {
        std::vector<RewardedButtonState> states;
        engine::Ref<engine::Button> button;
        engine::Ref<ButtonScaler> scaler;
    };
    explicit StateButtonView(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetState(RewardedButtonStateType type);

private:
    Wiring _wiring;
    RewardedButtonStateType _currentState = RewardedButtonStateType::None;
};

} // namespace game
