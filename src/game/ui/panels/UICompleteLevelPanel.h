#pragma once

#include "engine/tween/Tween.h"
#include "game/services/screens/UIPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class MultiplyMiniGame;
class UIPrizeUnlockPanel;
class UIRewardeButtonView;

/// The screen after a won level: its reward, multiplied for an ad or taken as it is, and the way to the next gift.
/// However often it is shown, a won level pays once and counts once towards the gift.
class UICompleteLevelPanel : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> rewardText;
        engine::Ref<engine::Text> gemsRewardText;
        engine::Ref<engine::GameObject> baseRewardIcon;
        engine::Ref<engine::GameObject> gemsRewardIcon;
        engine::Ref<engine::GameObject> prizeView; ///< The gift's progress; hidden when no gift is left.
        engine::Ref<engine::GameObject> trophy;    ///< Takes the gift's place when none is left.
        engine::Ref<engine::Text> giftPercents;
        engine::Ref<UIPrizeUnlockPanel> prizePanel;
        engine::Ref<engine::Button> skipButton;          ///< Bind G_NoThanks to it.
        engine::Ref<UIRewardeButtonView> multiplyButton; ///< Bind G_Multiply to its button.
        engine::Ref<MultiplyMiniGame> multiplyMiniGame;
    };
    explicit UICompleteLevelPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    void G_Multiply();
    void G_NoThanks();
    void EnableSkip();
    void ShowTakePrizePanel();
    static void StartNextLevel();
    /// In seconds.
    static float SkipButtonDelay();

private:
    /// How far the level just won has come.
    enum class Stage { NotShown, Offering, Paid, Prize };

    /// Of the level just won.
    virtual int LevelNumber() const;
    virtual int LevelMultiplier() const;

    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnShow() override;
    void ShowOffer();
    void ShowGiftProgress(bool shouldAdvance);
    void SetGiftPercents(float progress);
    void MultiplyAction();
    void OnMultiplyFailed();
    void Pay(int amount, const engine::GameObject& source, engine::Action afterwards);
    void DisableButtons();

    Wiring _wiring;
    Stage _stage = Stage::NotShown;
    int _currentReward = 0;
    engine::Tween _skipDelay;
};

} // namespace game
