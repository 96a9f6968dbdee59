/*
 * Supplies the price, the shown level and the saved level of the two menu upgrades to their common
 * base, UIUpgradeView. The length upgrade also changes the level already on show, through
 * GrowPlayer, so that the player sees the effect at once.
 */
#include "game/ui/widgets/MenuUpgradeViews.h"

#include "game/config/UpgradesConfig.h"
#include "game/creature/CreatureLevel.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/enemies/EnemiesService.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/PlayerService.h"

namespace game {

namespace {

/// Adds a level to the player's creature, and returns its controller; null when there is no creature.
CreaturePlayerController* GrowPlayer()
{
    // Either the player or its controller may be missing, and then nothing grows.
    CreaturePlayer* player = Service<PlayerService>().Player();
    CreaturePlayerController* controller = player ? player->CreatureController() : nullptr;
    if (controller)
        controller->Level().ChangeSnakeLevel(1, {.isDelayed = false});
    return controller;
}

} // namespace

UIInComeUpgradeView::UIInComeUpgradeView(Wiring wiring) : UIUpgradeView(std::move(wiring), "income_upgrade") {}

std::optional<int> UIInComeUpgradeView::NextPrice() const
{
    const std::vector<CompleteRewardPriceData>& steps = Config().RewardUpgradesValues;
    // The price is that of the level to be reached. With three steps, level 0 asks for steps[1],
    // and level 2 gives 3, past the end, so there is no price.
    const auto next = static_cast<std::size_t>(TinyPlayerData::InComeLevel()) + 1;
    return next < steps.size() ? std::optional(steps[next].Price) : std::nullopt;
}

int UIInComeUpgradeView::ShownLevel() const
{
    return TinyPlayerData::InComeLevel() + 1;
}

void UIInComeUpgradeView::RaiseLevel()
{
    TinyPlayerData::UpgradeIncome();
}

UILengthUpgradeView::UILengthUpgradeView(Wiring wiring) : UIUpgradeView(std::move(wiring), "snakelevel_upgrade") {}

std::optional<int> UILengthUpgradeView::NextPrice() const
{
    return PriceAt(Config().LengthUpgradePrice, TinyPlayerData::LengthLevel() + 1);
}

int UILengthUpgradeView::ShownLevel() const
{
    return TinyPlayerData::LengthLevel() + 1;
}

void UILengthUpgradeView::RaiseLevel()
{
    TinyPlayerData::UpgradeLength();
}

void UILengthUpgradeView::OnBought()
{
    // Without a creature only the effect is skipped; the enemies still grow.
    if (CreaturePlayerController* controller = GrowPlayer())
        controller->PlayUpgradeEffect();
    Service<EnemiesService>().UpgradeEnemiesLength(1);
}

void UILengthUpgradeView::OnRewarded()
{
    // Grows the creature alone, with neither the effect nor the longer enemies of a purchase.
    GrowPlayer();
}

} // namespace game
