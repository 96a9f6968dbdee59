#pragma once

#include "game/ui/widgets/UpgradeCardView.h"

#include <optional>

namespace game {

struct UpgradesConfig;

/// Base of the upgrade buttons, which sell the next step of a price table for coins or for a rewarded ad. A view whose
/// table is used up hides itself.
class UIUpgradeView : public UpgradeCardView {
public:
    /// Runs after each click that may have changed something.
    engine::Action OnClick;

    bool IsFullyUpgraded() const { return !NextPrice(); }
    bool HasMoney() const;

    void SetCoinView();
    void SetRewardedView();
    void SetLoading();
    void EnableRewardButton() override;
    void SetInactive();
    void PlayFx();

    // The view binds these to its two buttons itself.
    void G_Upgrade();
    void G_RewardUpgrade();

protected:
    UIUpgradeView(Wiring wiring, std::string_view placement);

    void OnCreate() override;
    static const UpgradesConfig& Config();
    /// Entry `index` of a price table; empty past its end.
    static std::optional<int> PriceAt(const std::vector<int>& prices, int index);

    void Refresh() override;
    bool IsAdReady() const override;
    /// Empty when fully upgraded.
    virtual std::optional<int> NextPrice() const = 0;
    virtual std::string PriceText(int price) const { return std::to_string(price); }
    /// The level that the button shows, from 1.
    virtual int ShownLevel() const = 0;
    virtual void RaiseLevel() = 0;
    virtual void OnBought() {}
    virtual void OnRewarded() {}
    virtual bool ReportsRewardedClick() const { return true; }

private:
    void GrantReward();

    std::string _placement;
};

} // namespace game
