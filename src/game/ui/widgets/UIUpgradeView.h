#pragma once

#include "game/ui/widgets/UpgradeCardView.h"

namespace game {

struct UpgradesConfig;

/// Base of the upgrade buttons, which sell the next step of a price table for coins or for a rewarded ad. A view whose
/// table is used up hides itself. It raises `OnClick` after a tap on the coins button, and after an ad's reward.
class UIUpgradeView : public UpgradeCardView {
public:
    void SetCoinView();
    void PlayFx();

    // The view binds these to its two buttons itself.
    void G_Upgrade();
    void G_RewardUpgrade();

protected:
    using UpgradeCardView::UpgradeCardView;

    void OnCreate() override;
    static const UpgradesConfig& Config();
    /// Entry `index` of a price table; empty past its end.
    static std::optional<int> PriceAt(const std::vector<int>& prices, int index);

    int Balance() const override;
    virtual void RaiseLevel() = 0;
    virtual void OnBought() {}
    virtual void OnRewarded() {}
    virtual bool ReportsRewardedClick() const { return true; }

private:
    void GrantReward();
};

} // namespace game
