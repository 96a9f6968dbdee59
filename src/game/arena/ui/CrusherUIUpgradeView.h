#pragma once

#include "game/ui/widgets/UpgradeCardView.h"

namespace game {

enum class CrusherUpgrades;

/// One arena upgrade's card: its next level and price, and a button that pays in the upgrade's currency, shows an ad,
/// or waits for one. Its notification badge is left alone until the upgrades tutorial is over, and the coins button is
/// hidden whenever the ad button shows. It raises `OnClick` after a tap on either button unless fully upgraded,
/// whether or not the tap bought anything.
class CrusherUIUpgradeView : public UpgradeCardView {
public:
    struct Wiring {
        CrusherUpgrades upgradeType{};
        UpgradeCardView::Wiring card;
    };
    explicit CrusherUIUpgradeView(Wiring wiring);

    const std::string& GetPlacementByType() const { return Placement(); }

    void SetCoinView() const;
    void EnableRewardButton() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CoinButton_OnClick();
    void RewardedButton_OnClick();
    void Upgrade();

    std::optional<int> NextPrice() const override;
    int Balance() const override;
    int ShownLevel() const override;
    void SetNotification(bool isShown) const override;

    CrusherUpgrades _upgradeType;
    engine::Subscriptions _subscriptions;
};

} // namespace game
