#pragma once

#include "game/arena/level/EnemyContainer.h"

namespace game {

/// A patch of ground that only holds stickmen: those it starts with, and those that a full building sends over.
class CrusherEnemySpawnZone : public EnemyContainer {
public:
    using EnemyContainer::SpawnEnemies;
    void SpawnEnemies() { SpawnEnemies(MaxCount()); }

protected:
    using EnemyContainer::EnemyContainer;
};

/// Places on a grid over the object's box collider.
class CrusherEnemySpawnZoneBox : public CrusherEnemySpawnZone {
public:
    CrusherEnemySpawnZoneBox(EnemyType enemyType, int startCount, int rowCount, int lineCount)
        : CrusherEnemySpawnZone(enemyType, startCount), _rowCount(rowCount), _lineCount(lineCount)
    {}

    int MaxCount() const override { return _rowCount * _lineCount; }

private:
    std::vector<engine::Vector3> LayOutPlaces() const override;

    int _rowCount;
    int _lineCount;
};

/// Places on rings inside the object's sphere collider.
class CrusherEnemySpawnZoneRound : public CrusherEnemySpawnZone {
public:
    /// `enemiesCount` has the places of each ring, from the middle out.
    CrusherEnemySpawnZoneRound(EnemyType enemyType, int startCount, std::vector<int> enemiesCount)
        : CrusherEnemySpawnZone(enemyType, startCount), _enemiesCount(std::move(enemiesCount))
    {}

    int MaxCount() const override;

private:
    std::vector<engine::Vector3> LayOutPlaces() const override;

    std::vector<int> _enemiesCount;
};

} // namespace game
