/*
 * Sells levels of one upgrade, either for currency or for a rewarded ad. Both taps end in Upgrade,
 * which adds the level and redraws the card, though the ad path reaches it only through a
 * callback. NextPrice, Balance and ShownLevel feed the base card from the player's data and the
 * upgrade's config. After a tap OnClick lets the popup choose the offer again.
 */
#include "game/arena/ui/CrusherUIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/VibrationService.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

namespace {

std::string PlacementOf(CrusherUpgrades type)
{
    switch (type) {
    case CrusherUpgrades::Speed: return Constants::Placements::Rewarded::META_SPEED_UPGRADE;
    case CrusherUpgrades::Capacity: return Constants::Placements::Rewarded::META_SNAKECOUNT_UPGRADE;
    // Every type other than Speed and Capacity lands here, so a new enumerator would report this
    // placement until it gets its own case.
    default: return Constants::Placements::Rewarded::META_REGENERATIONTIME_UPGRADE;
    }
}

} // namespace

// The base is built before `_upgradeType`, so the placement comes from the wiring. Moving
// `wiring.card` leaves `wiring.upgradeType` readable.
CrusherUIUpgradeView::CrusherUIUpgradeView(Wiring wiring)
    : UpgradeCardView(std::move(wiring.card), PlacementOf(wiring.upgradeType)), _upgradeType(wiring.upgradeType)
{}

void CrusherUIUpgradeView::OnEnable()
{
    _subscriptions.Add(Card().coinsState->OnClick.Subscribe(this, &CrusherUIUpgradeView::CoinButton_OnClick));
    _subscriptions.Add(Card().rewardedState->OnClick.Subscribe(this, &CrusherUIUpgradeView::RewardedButton_OnClick));
}

void CrusherUIUpgradeView::OnDisable()
{
    _subscriptions.Clear();
}

std::optional<int> CrusherUIUpgradeView::NextPrice() const
{
    // No price means fully upgraded: with a maximum of 5, level 4 still has a price and level 5
    // has none.
    if (TinyPlayerData::GetLevel(_upgradeType) >= CrusherUpgradesConfig::MaxLevel(_upgradeType))
        return std::nullopt;
    return CrusherUpgradesConfig::GetPrice(_upgradeType);
}

int CrusherUIUpgradeView::Balance() const
{
    return TinyPlayerData::GetCurrency(CrusherUpgradesConfig::RequireSetting(_upgradeType).PriceType);
}

int CrusherUIUpgradeView::ShownLevel() const
{
    // The card shows one more than the stored level, so a stored 0 reads as 1.
    return TinyPlayerData::GetLevel(_upgradeType) + 1;
}

void CrusherUIUpgradeView::CoinButton_OnClick()
{
    const std::optional<int> price = NextPrice();
    if (!price)
        return;
    if (HasMoney()) {
        const PlayerUpgradeableSetting& setting = CrusherUpgradesConfig::RequireSetting(_upgradeType);
        // The price was read before Upgrade raises the level, so the charge is for the level being
        // bought: a price of 100 adds -100.
        TinyPlayerData::AddCurrency(setting.PriceType, -*price, CurrencyNotice::Announced);
        Upgrade();
        Service<VibrationService>().Vibrate(VibrationPlaceType::Upgrade);
    }
    OnClick.Raise();
}

void CrusherUIUpgradeView::RewardedButton_OnClick()
{
    if (IsFullyUpgraded())
        return;
    // Upgrade runs as the ad's callback and no currency is charged. The OnClick below therefore
    // does not prove that a level was gained.
    TryShowRewardedAd(Placement(), ClickReport::Skip, engine::Bind(this, &CrusherUIUpgradeView::Upgrade));
    OnClick.Raise();
}

void CrusherUIUpgradeView::Upgrade()
{
    if (Card().fx)
        Card().fx->Play();
    // The level goes up before Refresh, so that the card is redrawn from the new level and price.
    TinyPlayerData::AddLevel(_upgradeType, 1);
    Refresh();
}

void CrusherUIUpgradeView::SetCoinView() const
{
    engine::Log::Info("{} -> SetCoinsView", Host().Name());
    StopAdWait();
    ShowCoinsState(true);
}

void CrusherUIUpgradeView::EnableRewardButton()
{
    UpgradeCardView::EnableRewardButton();
    HideCoinsButton();
}

void CrusherUIUpgradeView::SetNotification(bool isShown) const
{
    // Until the tutorial is over, requests to hide the badge are dropped as well as requests to
    // show it.
    if (TinyPlayerData::IsUpgradesTutorialShowed())
        UpgradeCardView::SetNotification(isShown);
}

} // namespace game
