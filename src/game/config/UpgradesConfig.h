#pragma once

#include "engine/assets/Record.h"

namespace game {

/// One income level, in coins.
struct CompleteRewardPriceData {
    int Price = 0;  ///< Of reaching it.
    int Reward = 0; ///< Of a won level.

    void Read(engine::RecordReader& read);
};

/// The coin prices of the running mode's upgrades. An upgrade is complete at the end of its table.
struct UpgradesConfig {
    std::vector<int> LengthUpgradePrice;                       ///< By the length level that it buys.
    std::vector<CompleteRewardPriceData> RewardUpgradesValues; ///< By income level.
    std::vector<int> DamageUpgradesPrices;                     ///< By the present count less 1; 0 is free.
    std::vector<int> ProjectilesCountUpgradesPrices;           ///< Likewise.

    void Read(engine::RecordReader& read);
};

} // namespace game
