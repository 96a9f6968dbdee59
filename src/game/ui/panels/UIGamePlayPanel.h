#pragma once

#include "engine/core/Event.h"
#include "game/run/level/IFinishScreen.h"
#include "game/run/tutorial/ITutorialScreen.h"
#include "game/services/rewards/IRewardSlotsPanel.h"
#include "game/services/screens/UIPanel.h"
#include "game/ui/widgets/TutorialPlanes.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class RewardSlotsController;
class UIFinishMiniGame;
class UIProgressWidth;
class UIUpgradeView;

/// The running mode's HUD: the way to the finish, the tutorial hints, and the screens that the finishes open on it.
class UIGamePlayPanel final : public UIPanel, public IFinishScreen, public ITutorialScreen, public IRewardSlotsPanel {
public:
    /// The money bar, the fader, the upgrades root and the mini-game are built inactive.
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<UIProgressWidth> levelProgressBar;
        engine::Ref<engine::Text> levelText;
        TutorialPlanes::Wiring tutorial;
        engine::Ref<engine::Image> fader;
        float faderTransparency = 0.6f;
        engine::Ref<engine::RectTransform> upgradesRoot; ///< Slides up to about the anchored position (0, 0).
        engine::Ref<engine::Button> noThanksButton;
        std::vector<engine::Ref<UIUpgradeView>> upgrades;
        engine::Ref<engine::GameObject> moneyBarRoot;
        engine::Ref<UIFinishMiniGame> finishMiniGame;
        engine::Ref<RewardSlotsController> rewardSlots;
    };
    explicit UIGamePlayPanel(Wiring wiring);

    void ShowSlots(engine::Action onComplete) override;
    void HideSlots() override;
    void SetMoneyBarActive(bool isActive) override;
    engine::GameObject& MoneyBarRoot() const override { return *_wiring.moneyBarRoot; }
    void ShowProjectileUpgrades(engine::Action onNoThanksPressed) override;
    void ShowSecondFinishMiniGame(engine::Action onCompleteCallback) override;

    void ShowTutorialStep(TutorialType type) override;
    void HideCurrent() override;
    bool IsCurrentTutorialStepActive() const override { return _isCurrentTutorialStepActive; }

    /// From the player to the finish, when the panel was last shown.
    float MaxLevelDistance() const { return _maxLevelDistance; }
    void SetMaxLevelDistance(float distance) { _maxLevelDistance = distance; }

private:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    Wiring _wiring;
    TutorialPlanes _tutorial;
    bool _isCurrentTutorialStepActive = false;
    float _maxLevelDistance = 0;
    engine::Subscriptions _noThanksClick; ///< Ends at the tap.
};

} // namespace game
