#pragma once

// The two upgrades that the pillars finish offers.

#include "engine/core/Event.h"
#include "game/ui/widgets/UIUpgradeView.h"

namespace game {

/// An upgrade that chooses between its coin and its rewarded look by itself, at every change of the coins.
class ProjectileUpgradeButton : public UIUpgradeView {
protected:
    using UIUpgradeView::UIUpgradeView;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;
    std::string PriceText(int price) const override;
    bool ReportsRewardedClick() const override { return false; }
    engine::Subscriptions _subscriptions;
};

class UIUpgradeDamageButton final : public ProjectileUpgradeButton {
public:
    explicit UIUpgradeDamageButton(Wiring wiring);

private:
    std::optional<int> NextPrice() const override;
    int ShownLevel() const override;
    void RaiseLevel() override;
};

class UIUpgradeProjectilesCountButton final : public ProjectileUpgradeButton {
public:
    explicit UIUpgradeProjectilesCountButton(Wiring wiring);

private:
    std::optional<int> NextPrice() const override;
    int ShownLevel() const override;
    void RaiseLevel() override;
};

} // namespace game
