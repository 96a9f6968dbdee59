/*
 * Reads the tuning of the pillars run and its boss path, and answers two lookups on it: the camera
 * tuning for a state, and a projectile's size for an upgrade count. The lookups work straight on
 * the fields that Read fills, without a cache, so a changed field takes effect at the next call.
 */
#include "game/config/SecondFinishConfig.h"

#include "engine/assets/Assets.h"
#include "game/common/MathHelper.h"
#include "game/config/BossStateType.h"
#include "game/config/CamerasConfig.h"

namespace game {

std::shared_ptr<CamerasConfig> SecondFinishConfig::GetCamerasConfigByType(SecondFinishStateType state) const
{
    // With two entries for one state, the first in the list wins. The type needs its namespace
    // here because the member of the same name hides it inside the class.
    const auto found = std::ranges::find(CamerasSettings, state, &game::CamerasSettings::StateType);
    // Null can also come from an entry that was found but has no Config, so a null result does not
    // prove that the state is missing.
    return found == CamerasSettings.end() ? nullptr : found->Config;
}

engine::Vector3 SecondFinishConfig::GetProjectileFinalScale(int currentUpgrades) const
{
    // The input range runs downwards, from the most upgrades to 1, which turns the scale around.
    // With a maximum of 5 and scales of 0.5 to 1, one upgrade gives 1 and five give 0.5.
    return engine::Vector3(MathHelper::Remap(MaxBirfucationUpgradesCount, 1, MinScale, MaxScale, currentUpgrades));
}

void CamerasSettings::Read(engine::RecordReader& read)
{
    read("Config", Config);
    read("StateType", StateType);
}

// Leaves isExecuted alone, so a newly constructed state is still false there after reading.
void BossState::Read(engine::RecordReader& read)
{
    read("PathCompletionPercent", PathCompletionPercent);
    read("BossStateType", BossStateType);
}

void SecondFinishConfig::Read(engine::RecordReader& read)
{
    read("CamerasSettings", CamerasSettings);
    read("FinishInitialHealthPoints", FinishInitialHealthPoints);
    // The pillars' first row takes its hit points from here, whatever the counter says.
    if (FinishInitialHealthPoints.empty())
        read.Fail("FinishInitialHealthPoints", "must not be empty");
    read("MaxBirfucationUpgradesCount", MaxBirfucationUpgradesCount);
    read("MinRadius", MinRadius);
    read("MaxRadius", MaxRadius);
    read("MoveTime", MoveTime);
    read("MinScale", MinScale);
    read("MaxScale", MaxScale);
    read("DelayBetweenShots", DelayBetweenShots);
    read("MinLevel", MinLevel);
    read("MaxLevel", MaxLevel);
    read("MinSpeed", MinSpeed);
    read("MaxSpeed", MaxSpeed);
    read("EffectDistanceMin", EffectDistanceMin);
    read("EffectDistanceMax", EffectDistanceMax);
    read("MiniGameDisposeDelay", MiniGameDisposeDelay);
    read("CoinsCountForDestroyedPillar", CoinsCountForDestroyedPillar);
    read("DelayAfterHittingPillar", DelayAfterHittingPillar);
    read("SnakeSpeedMultiplierAfterAllBulletsShooted", SnakeSpeedMultiplierAfterAllBulletsShooted);
    read("AccelerationSpeed", AccelerationSpeed);
    read("ForwardSpeedMultiplier", ForwardSpeedMultiplier);
    read("BossStatesOnPath", BossStatesOnPath);
    read("DelayAfterBossDefeated", DelayAfterBossDefeated);
    read("BossReward", BossReward);
    read("ReduceRadiusFromInitialState", ReduceRadiusFromInitialState);
    read("RadiusReductionSpeed", RadiusReductionSpeed);
}

} // namespace game
