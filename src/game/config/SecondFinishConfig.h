#pragma once

#include "engine/assets/Record.h"

#include <memory>

namespace game {

struct CamerasConfig;
enum class BossStateType;

ENGINE_ENUM(SecondFinishStateType, EnterFinish, EnterBoss);

/// The camera's tuning in one state of the pillars run.
struct CamerasSettings {
    std::shared_ptr<CamerasConfig> Config;
    SecondFinishStateType StateType = SecondFinishStateType::EnterFinish;

    void Read(engine::RecordReader& read);
};

/// A reaction of the boss, and where on the boss path it begins.
struct BossState {
    float PathCompletionPercent = 0; ///< In 0..1.
    game::BossStateType BossStateType{};
    bool isExecuted = false; ///< Set during a boss run, not authored.

    void Read(engine::RecordReader& read);
};

/// The tuning of the pillars run with its throwing and its boss. Times and delays are in seconds.
struct SecondFinishConfig {
    std::vector<game::CamerasSettings> CamerasSettings;
    std::vector<int> FinishInitialHealthPoints; ///< By how often the boss was reached.

    int MaxBirfucationUpgradesCount = 0;
    float MinRadius = 0; ///< Of a volley's spread, at one upgrade.
    float MaxRadius = 0;
    float MoveTime = 0;
    float MinScale = 0; ///< Of a projectile, at the most upgrades.
    float MaxScale = 0;
    float DelayBetweenShots = 0;

    int MinLevel = 0;
    int MaxLevel = 0;
    float MinSpeed = 0; ///< At MaxLevel.
    float MaxSpeed = 0;
    float EffectDistanceMin = 0; ///< At MaxLevel.
    float EffectDistanceMax = 0;

    float MiniGameDisposeDelay = 0;
    int CoinsCountForDestroyedPillar = 0;
    float DelayAfterHittingPillar = 0;
    float SnakeSpeedMultiplierAfterAllBulletsShooted = 0;
    float AccelerationSpeed = 0;

    engine::Curve ForwardSpeedMultiplier; ///< On the boss path.
    std::vector<BossState> BossStatesOnPath;
    float DelayAfterBossDefeated = 0;
    int BossReward = 0;
    float ReduceRadiusFromInitialState = 0;
    float RadiusReductionSpeed = 0;

    /// Null when the state has none.
    std::shared_ptr<CamerasConfig> GetCamerasConfigByType(SecondFinishStateType state) const;
    /// The more projectiles a volley has, the smaller each is.
    engine::Vector3 GetProjectileFinalScale(int currentUpgrades) const;

    void Read(engine::RecordReader& read);
};

} // namespace game
