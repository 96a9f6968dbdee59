#pragma once

// The arena's six arrows.

#include "engine/core/Event.h"
#include "game/arena/guidance/AbstractArrow.h"

namespace game {

class CrusherNextLevelPoint;
enum class CurrencyType;

/// Points at the nearest stickman. After a meal it stays out of sight until the creature has left the crowd.
class ArrowToClosestEnemy : public SingleArrow<ArrowToClosestEnemy> {
public:
    using SingleArrow::SingleArrow;

    engine::GameObject* Target() const override { return _target; }
    void Show() override;
    void Hide() override;
    void SetSleep(bool isSleeping) const { Arrow().SetActive(!isSleeping); }

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }
    void OnUpdate() override;

    engine::Routine SelectEnemy();
    engine::Routine WaitUntilFar();
    void OnEnemyEaten_Handler();

    engine::Ref<engine::GameObject> _target;
    float _farDistance = 0;
    engine::RoutineHandle _selectEnemyCoroutine;
    engine::RoutineHandle _waitCoroutine;
    engine::Subscriptions _subscriptions;
};

/// Points at the level's first building.
class ArrowToDestroyableBuilding : public SingleArrow<ArrowToDestroyableBuilding> {
public:
    using SingleArrow::SingleArrow;
    engine::GameObject* Target() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Comes up with the next-level point, except on the first visit, when the first chest brings it up.
class ArrowToNextLevel : public SingleArrow<ArrowToNextLevel> {
public:
    using SingleArrow::SingleArrow;

    engine::GameObject* Target() const override;
    void OnNextLevel(bool isActive);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<CrusherNextLevelPoint> _nextLevelPoint;
    bool _shouldShowArrow = false;
};

/// Shows while the creature can carry no more.
class ArrowToSellBonesZone : public SingleArrow<ArrowToSellBonesZone> {
public:
    using SingleArrow::SingleArrow;
    engine::GameObject* Target() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAnyCurrencyChanged_Handler(CurrencyType type, int amount);
};

/// Shown by the tutorial, until the creature reaches the upgrade point.
class ArrowToUpgradeZone : public SingleArrow<ArrowToUpgradeZone> {
public:
    using SingleArrow::SingleArrow;
    engine::GameObject* Target() const override;

private:
    void OnCreate() override;
};

/// Leads to the tutorial's first label.
class TutorialArrowToEatItLabel : public SingleArrow<TutorialArrowToEatItLabel> {
public:
    using SingleArrow::SingleArrow;

    engine::GameObject* Target() const override { return _target; }
    void Initialize(engine::GameObject& target) { _target = target; }

private:
    void OnCreate() override;

    engine::Ref<engine::GameObject> _target;
};

} // namespace game
