#pragma once

#include "engine/scene/Component.h"

namespace game {

class UIRewardeButtonView;

/// Offers the gift creature for a rewarded ad once it is ready. It lies inside the level complete panel, which shows
/// it.
class UIPrizeUnlockPanel final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> skipButton;
        engine::Ref<UIRewardeButtonView> getRewardButton;
    };
    explicit UIPrizeUnlockPanel(Wiring wiring) : _wiring(wiring) {}

    void Show();
    void Hide();
    void G_TakeGift();
    void G_Skip();

private:
    void OnDisable() override;
    void ShowSkipButton();
    void EnableSkip();
    void TakeAction();
    void SkipAction();

    Wiring _wiring;
};

} // namespace game
