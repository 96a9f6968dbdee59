#pragma once

#include "game/services/rewards/RewardBase.h"

namespace game {

/// What the slots of the finish chest are drawn from ("Configs/Rewards/FinishRewardsConfig").
struct RewardsConfig {
    using List = std::vector<std::shared_ptr<RewardBase>>;

    List CommonRewards;     ///< For slot 0.
    List RareRewards;       ///< For slot 1.
    List SecondSlotRewards; ///< For the slots after that.

    void Read(engine::RecordReader& read);
};

} // namespace game
