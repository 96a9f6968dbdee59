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
    read("DamageUpgradesPrices", DamageUpgradesPrices);
    read("ProjectilesCountUpgradesPrices", ProjectilesCountUpgradesPrices);
}

} // namespace game
