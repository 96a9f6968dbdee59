#pragma once

#include "game/services/screens/UIPopup.h"
#include "game/ui/popups/PopupEntrance.h"

namespace engine {
class Button;
}

namespace game {

/// Base of the popups that hand something over: one button takes it, and a no-thanks button appears a little later.
class PopupRewardBase : public UIPopup {
public:
    struct Wiring {
        UIPopup::Wiring popup;
        PopupEntrance entrance;
        engine::Ref<engine::Button> wearButton;
        engine::Ref<engine::Button> noThanksButton;
    };

protected:
    explicit PopupRewardBase(Wiring wiring) : UIPopup(wiring.popup), _reward(wiring) {}

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    virtual void WearButton_OnClick();
    virtual void NoThanksButton_OnClick() { Hide(); }
    virtual void Claim() {}

    engine::Button& WearButton() const { return *_reward.wearButton; }
    engine::Button& NoThanksButton() const { return *_reward.noThanksButton; }

private:
    Wiring _reward;
};

} // namespace game
