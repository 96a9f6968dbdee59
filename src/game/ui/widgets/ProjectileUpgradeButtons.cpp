/*
 * Implements two upgrade buttons over a shared base. The base refreshes on every coin change and
 * picks the look, while each button supplies its price list and the player's count that it reads
 * and raises.
 */
#include "game/ui/widgets/ProjectileUpgradeButtons.h"

#include "game/common/Constants.h"
#include "game/config/UpgradesConfig.h"
#include "game/player/TinyPlayerData.h"

namespace game {

// Listens only while enabled; the closing Refresh also makes up for coin changes missed while
// hidden.
void ProjectileUpgradeButton::OnEnable()
{
    _subscriptions.Add(TinyPlayerData::OnCurrencyChanged.Subscribe(this, &ProjectileUpgradeButton::Refresh));
    // Being hidden has ended the wait for an ad.
    Refresh();
}

void ProjectileUpgradeButton::OnDisable()
{
    _subscriptions.Clear();
}

void ProjectileUpgradeButton::Refresh()
{
    // The general refresh comes first, so that the look chosen below has the last word. With too
    // little money and nothing left to buy, neither look is set here.
    UIUpgradeView::Refresh();
    if (HasMoney())
        SetCoinView();
    else if (!IsFullyUpgraded())
        SetRewardedView();
}

std::string ProjectileUpgradeButton::PriceText(int price) const
{
    return price == 0 ? Constants::Text::UI::FREE : std::to_string(price);
}

UIUpgradeDamageButton::UIUpgradeDamageButton(Wiring wiring)
    : ProjectileUpgradeButton(std::move(wiring), "damage_upgrade")
{}

std::optional<int> UIUpgradeDamageButton::NextPrice() const
{
    // Levels count from 1 and the list from 0: level 1 reads the price at index 0, level 4 the one
    // at index 3.
    return PriceAt(Config().DamageUpgradesPrices, ShownLevel() - 1);
}

int UIUpgradeDamageButton::ShownLevel() const
{
    return TinyPlayerData::DamageUpgradesCount();
}

void UIUpgradeDamageButton::RaiseLevel()
{
    TinyPlayerData::SetDamageUpgradesCount(ShownLevel() + 1);
}

UIUpgradeProjectilesCountButton::UIUpgradeProjectilesCountButton(Wiring wiring)
    : ProjectileUpgradeButton(std::move(wiring), "projectiles_count_upgrade")
{}

std::optional<int> UIUpgradeProjectilesCountButton::NextPrice() const
{
    return PriceAt(Config().ProjectilesCountUpgradesPrices, ShownLevel() - 1);
}

int UIUpgradeProjectilesCountButton::ShownLevel() const
{
    return TinyPlayerData::ProjectilesBirfucationUpgradesCount();
}

void UIUpgradeProjectilesCountButton::RaiseLevel()
{
    TinyPlayerData::SetProjectilesBirfucationUpgradesCount(ShownLevel() + 1);
}

} // namespace game
