#pragma once

#include "game/arena/level/EnemyContainer.h"
#include "game/player/CrusherLevelStatus.h"

namespace game {

class CrusherEnemySpawnZone;
class ProgressLabel;

/// The stages of a collapse, in seconds.
struct BuildingDestroyDelays {
    float DelayBeforeChangeState = 1;
    float MoveDownTime = 0.8f;
    float DelayBeforeAddMoney = 1;
};

/// Whether a building's state comes about in play, or is restored from the arena's status.
enum class BuildingChange { InPlay, Restored };

/// Produces stickmen one by one up to its budget and, when full, sends them on to its moving zone. Once the budget is
/// spent and its stickmen are gone it collapses, drops a chest and pays coins.
class CrusherEnemySpawnBuilding : public EnemyContainer {
public:
    struct Wiring {
        EnemyType enemyType = EnemyType::Small;
        int startCount = 0;
        int maxSpawnCount = 0; ///< The budget: how many stickmen it produces in a level.
        int rewardMoneyCount = 0;
        float baseSpawnDelay = 2;                                      ///< Seconds, before the recovery upgrade.
        engine::Ref<engine::GameObject> spawnPoint;                    ///< Where a new stickman appears,
        engine::Ref<engine::GameObject> mediumPoint;                   ///< and where it walks first.
        engine::Ref<CrusherEnemySpawnZone> movingZone;                 ///< Optional.
        std::array<engine::Ref<engine::GameObject>, 3> buildingStates; ///< The looks, by BuildingState.
        BuildingDestroyDelays destroyDelays;
        engine::Ref<ProgressLabel> progress;
    };

    /// Also starts the production.
    void Init(ResourcesService& resources, CrusherCreaturePlayer& player, CrusherLevelController& controller) override;

    int MaxSpawnCount() const { return _wiring.maxSpawnCount; }
    CrusherEnemySpawnZone* MovingZone() const { return _wiring.movingZone; }
    float SpawnDelay() const;
    /// -1 when every place is taken.
    int FirstEmptyPlace() const;

    BuildingState GetBuildingState() const { return _buildingState; }
    /// A destroyed building that is restored shows already sunk.
    void SetState(BuildingState state, BuildingChange change);
    /// A frozen building skips its turns.
    void SetFreeze(bool freeze) { _freeze = freeze; }
    void UpdateProgress() const;
    /// Has no effect: a building falls only when its stickmen are eaten.
    void DestroyBuilding() {}
    /// Leaves the chest of its collapse in its ruins.
    void SpawnChest(int reward);

protected:
    explicit CrusherEnemySpawnBuilding(Wiring wiring);

private:
    void OnCreate() override;

    int SpawnedCount() const;
    engine::GameObject& Look(BuildingState state) const;

    engine::Routine SpawnRoutine();
    void ProduceEnemy();
    void ReleaseToMovingZone();

    void OnEnemyEaten_Handler();
    engine::Routine Collapse();
    /// The collapse's coins and chest are stored as it starts; the counter counts them once it has played out.
    void StoreReward() const;

    Wiring _wiring;
    BuildingState _buildingState = BuildingState::Default;
    bool _freeze = false;
};

/// Places on a grid over the object's box collider.
class CrusherEnemySpawnerBuildingBox : public CrusherEnemySpawnBuilding {
public:
    CrusherEnemySpawnerBuildingBox(Wiring wiring, int rowCount, int lineCount)
        : CrusherEnemySpawnBuilding(std::move(wiring)), _rowCount(rowCount), _lineCount(lineCount)
    {}

    int MaxCount() const override { return _rowCount * _lineCount; }

private:
    std::vector<engine::Vector3> LayOutPlaces() const override;

    int _rowCount;
    int _lineCount;
};

/// Places on an arc of the object's sphere collider.
class CrusherEnemySpawnerBuildingRound : public CrusherEnemySpawnBuilding {
public:
    CrusherEnemySpawnerBuildingRound(Wiring wiring, int count, float spawnAngle)
        : CrusherEnemySpawnBuilding(std::move(wiring)), _count(count), _spawnAngle(spawnAngle)
    {}

    int MaxCount() const override { return _count; }

private:
    std::vector<engine::Vector3> LayOutPlaces() const override;

    int _count;
    float _spawnAngle;
};

/// A trigger beside a building that tells it when the player comes by.
class CrusherDestroyableBuildingZone : public engine::Component {
public:
    explicit CrusherDestroyableBuildingZone(CrusherEnemySpawnBuilding& building) : _building(building) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<CrusherEnemySpawnBuilding> _building;
};

} // namespace game
