#include "game/config/UpgradesConfig.h"

namespace game {

void CompleteRewardPriceData::Read(engine::RecordReader& read)
{
    read("Price", Price);
    read("Reward", Reward);
}

void UpgradesConfig::Read(engine::RecordReader& read)
{
    read("LengthUpgradePrice", LengthUpgradePrice);
    read("RewardUpgradesValues", RewardUpgradesValues);
    // Its first entry is the reward of a won level before any income upgrade. The price tables may well be empty: an
    // upgrade is then complete from the start.
    if (RewardUpgradesValues.empty())
        read.Fail("RewardUpgradesValues", "must not be empty");
    read("DamageUpgradesPrices", DamageUpgradesPrices);
    read("ProjectilesCountUpgradesPrices", ProjectilesCountUpgradesPrices);
}

} // namespace game
