#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPopup.h"
#include "game/ui/popups/PopupEntrance.h"

namespace engine {
class Button;
}

namespace game {

/// Invites the player into the arena once its stickmen have grown back.
class MenHasBeenRegeneratedPopup final : public UIPopup {
public:
    struct Wiring {
        UIPopup::Wiring popup;
        PopupEntrance entrance;
        engine::Ref<engine::Button> enterMetaButton;
        engine::Ref<engine::Button> closeButton;
    };
    explicit MenHasBeenRegeneratedPopup(Wiring wiring) : UIPopup(wiring.popup), _wiring(wiring) {}

private:
    void OnShow() override;
    void OnHide() override;
    void EnterMetaButton_OnClick();
    void CloseButton_OnClick() { Hide(); }

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
    engine::Subscriptions _enterMetaClick; ///< Ends at the first tap, so that the scene loads once.
};

} // namespace game
