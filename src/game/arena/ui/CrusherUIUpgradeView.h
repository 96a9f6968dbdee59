#pragma once

#include "engine/core/Event.h"
#include "game/ui/widgets/UpgradeCardView.h"

namespace game {

enum class CrusherUpgrades;

/// One arena upgrade's card: its next level and price, and a button that pays in the upgrade's currency, shows an ad,
/// or waits for one. Its notification badge is left alone until the upgrades tutorial is over, and the coins button is
/// hidden whenever the ad button shows.
class CrusherUIUpgradeView : public UpgradeCardView {
public:
    struct Wiring {
        CrusherUpgrades upgradeType{};
        UpgradeCardView::Wiring card;
    };
    explicit CrusherUIUpgradeView(Wiring wiring)
        : UpgradeCardView(std::move(wiring.card)), _upgradeType(wiring.upgradeType)
    {}

    /// After a tap on either button, whether or not it bought anything.
    engine::Event<> OnClick;

    void Refresh() override;

    bool IsFullyUpgraded() const;
    bool HasMoney() const;
    std::string GetPlacementByType() const;

    void SetCoinView() const;
    /// Waits for an ad when none is ready.
    void SetRewardedView();
    void SetInactive() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CoinButton_OnClick();
    void RewardedButton_OnClick();
    void Upgrade();

    bool IsAdReady() const override;
    void EnableRewardButton() override;
    void SetLoading();
    void SetAdReady(bool isReady) const;
    void SetCoinsUsable(bool isUsable) const;
    void SetNotification(bool isShown) const override;

    CrusherUpgrades _upgradeType;
    engine::Subscriptions _subscriptions;
};

} // namespace game
