#pragma once

// The hints that teach the arena's loop: eat, sell, upgrade.

#include "engine/core/Event.h"
#include "game/arena/guidance/TutorialLabel.h"

namespace game {

class CrusherEnemySpawnBuilding;
enum class CurrencyType;

/// The first step, shown once: it ends with the first meal, or when the creature reaches it.
class EatEnemiesTutorialLabel final : public WaypointTutorialLabel {
public:
    using WaypointTutorialLabel::WaypointTutorialLabel;
    void Hide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerSpawned_Handler(CrusherCreaturePlayer& player) override;
    engine::Subscriptions _subscriptions;
};

/// Comes up when the creature is full, until the first capacity upgrade; an empty belly passes on to the next hint.
class SellBonesTutorialLabel final : public ConditionTutorialLabel {
public:
    SellBonesTutorialLabel(Wiring wiring, TutorialLabel& upgradeTutorialLabel)
        : ConditionTutorialLabel(std::move(wiring)), _upgradeTutorialLabel(upgradeTutorialLabel)
    {}

private:
    void OnCreate() override;
    bool IsPassed() const override;
    void OnPassed() override;
    void OnAnyCurrencyChanged_Handler(CurrencyType type, int amount);

    engine::Ref<TutorialLabel> _upgradeTutorialLabel;
};

/// Leads to the upgrade point, and stays until the capacity is upgraded.
class UpgradeTutorialLabel final : public ConditionTutorialLabel {
public:
    using ConditionTutorialLabel::ConditionTutorialLabel;
    void Show() override;

private:
    bool IsPassed() const override;
    void OnPassed() override;
};

/// Points out a building from when it is exhausted until it is destroyed.
class DestroyBuildingTutorialLabel final : public WaypointTutorialLabel {
public:
    DestroyBuildingTutorialLabel(Wiring wiring, CrusherEnemySpawnBuilding& building);

    void Show() override;
    void Hide() override;

private:
    void OnCreate() override;
    void OnShownUpdate() override;
    engine::Routine ShowWhenExhausted();

    engine::Ref<CrusherEnemySpawnBuilding> _building;
};

} // namespace game
