#pragma once

#include "engine/tween/Tween.h"
#include "game/services/screens/UIPanel.h"

namespace engine {
class Image;
}

namespace game {

class UIRewardeButtonView;

/// Offers the hat that was picked up on the level for a rewarded ad. Either answer leads to the level complete panel.
class UIHatsPromoPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<UIRewardeButtonView> rewardedButton;
        engine::Ref<engine::Image> hatRenderIcon;
        engine::Ref<engine::GameObject> noThanksButton;
    };
    explicit UIHatsPromoPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void G_GetHat();
    void G_NoThanks();

private:
    void OnShow() override;
    void OnHide() override;
    void ShowNoThanks();

    Wiring _wiring;
    engine::Tween _noThanksDelay;
};

} // namespace game
