#pragma once

#include "game/ui/popups/PopupRewardBase.h"

#include <functional>

namespace engine {
class Text;
}

namespace game {

class SwapStateButton;

/// The arena's chest: its coins as they are, or doubled for an ad. Each Initialize is paid once, also when
/// the player leaves before the coins have flown.
class DoubleCurrencyPopup final : public PopupRewardBase {
public:
    struct Wiring {
        PopupRewardBase::Wiring reward;
        engine::Ref<engine::Text> rewardAmountText;
        engine::Ref<engine::Text> x2RewardText;
        engine::Ref<SwapStateButton> buttonStates;
        engine::Ref<engine::GameObject> iconRoot; ///< Where the coins fly from.
    };
    explicit DoubleCurrencyPopup(Wiring wiring) : PopupRewardBase(wiring.reward), _wiring(wiring) {}

    /// Call before showing the popup. `onPaid` runs in the step that stores the reward, so that whoever keeps the
    /// reward's source can let go of it in the same commit.
    void Initialize(int reward, std::function<void()> onPaid = {});
    /// From Initialize until the coins have landed, even while the resume interstitial hides the popup.
    bool IsBusy() const { return _stage != Stage::Paid; }

private:
    enum class Stage { Offering, Paying, Paid };

    void OnShow() override;
    void OnHide() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void WearButton_OnClick() override { TakeItButton_OnClick(); }
    void TakeItButton_OnClick();
    void NoThanksButton_OnClick() override;
    void Claim() override;

    void OnRewarded();
    void OnNotRewarded();
    /// False when the reward has been claimed already.
    bool BeginPaying();
    engine::Routine WaitForAd();
    engine::Routine CountUpFrom(int single);
    /// Adds what is still owed of the reward. The counter shows it only when the coins land.
    void PayOwed();
    void RefreshButtonState();
    void SetButtonsInteractable(bool isInteractable);

    Wiring _wiring;
    Stage _stage = Stage::Paid;
    int _reward = 0;
    int _paid = 0; ///< Of the reward.
    std::function<void()> _onPaid;
};

} // namespace game
