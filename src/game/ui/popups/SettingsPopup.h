#pragma once

#include "game/services/screens/UIPopup.h"
#include "game/ui/popups/PopupEntrance.h"

namespace engine {
class Button;
}

namespace game {

/// The settings and the legal pages. The banner ad is locked for as long as it is open.
class SettingsPopup final : public UIPopup {
public:
    struct Wiring {
        UIPopup::Wiring popup;
        PopupEntrance entrance;
        engine::Ref<engine::Button> closeButton;
        engine::Ref<engine::Button> privacySettings;
        engine::Ref<engine::Button> privacyPolicy;
        engine::Ref<engine::Button> termsOfUse;
    };
    explicit SettingsPopup(Wiring wiring) : UIPopup(wiring.popup), _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnDisable() override { SetBannerLocked(false); }
    void OnShow() override;
    void OnHide() override;
    void SetBannerLocked(bool isLocked);

    Wiring _wiring;
    bool _isBannerLocked = false;
};

} // namespace game
