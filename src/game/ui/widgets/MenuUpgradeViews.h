#pragma once

// The main menu's two permanent upgrades.

#include "game/ui/widgets/UIUpgradeView.h"

namespace game {

/// Raises the coins that a won level pays.
class UIInComeUpgradeView final : public UIUpgradeView {
public:
    explicit UIInComeUpgradeView(Wiring wiring);

private:
    std::optional<int> NextPrice() const override;
    int ShownLevel() const override;
    void RaiseLevel() override;
};

/// Raises the level that the creature starts with. Bought with coins, it grows the level's enemies too.
class UILengthUpgradeView final : public UIUpgradeView {
public:
    explicit UILengthUpgradeView(Wiring wiring);

private:
    std::optional<int> NextPrice() const override;
    int ShownLevel() const override;
    void RaiseLevel() override;
    void OnBought() override;
    void OnRewarded() override;
};

} // namespace game
