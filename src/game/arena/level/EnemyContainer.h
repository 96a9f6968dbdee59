#pragma once

#include "engine/scene/Component.h"
#include "game/config/CrusherEnemiesConfig.h"

namespace game {

class CrusherCreaturePlayer;
class CrusherLevelController;
class ResourcesService;
class StickmanEnemy;

struct SpawnPlace {
    engine::Vector3 Position; ///< In the world.
    bool Busy = false;
};

/// A building or a zone of the arena: a set of places, and the stickmen that stand on them.
class EnemyContainer : public engine::Component {
public:
    /// The number of places.
    virtual int MaxCount() const = 0;
    /// How many stickmen the level starts with here; never more than there are places.
    int StartCount() const { return std::min(_startCount, MaxCount()); }
    EnemyType GetEnemyType() const { return _enemyType; }

    /// This container's entry in CrusherLevelStatus; -1 until the level numbers it.
    int ContainerIndex() const { return _containerIndex; }
    void SetContainerIndex(int index) { _containerIndex = index; }

    /// Fixes the places where the container stands now.
    virtual void Init(ResourcesService& resources, CrusherCreaturePlayer& player, CrusherLevelController& controller);
    CrusherLevelController* LevelController() const { return _levelController; }
    const std::vector<SpawnPlace>& SpawnPlaces() const { return _spawnPlaces; }
    void Occupy(int placeIndex) { _spawnPlaces.at(static_cast<std::size_t>(placeIndex)).Busy = true; }

    /// Those that it spawned itself and still holds. One sent over by a building takes a place, but is not listed.
    const std::vector<engine::Ref<StickmanEnemy>>& Enemies() const { return _enemies; }
    int FreePlacesCount() const { return static_cast<int>(_spawnPlaces.size()) - static_cast<int>(_enemies.size()); }
    bool HaveFreePlaces() const { return FreePlacesCount() > 0; }

    /// Fills the first places.
    void SpawnEnemies(int count);
    /// Also frees the stickman's place.
    void RemoveEnemy(StickmanEnemy& enemy);

protected:
    EnemyContainer(EnemyType enemyType, int startCount) : _enemyType(enemyType), _startCount(startCount) {}

    /// MaxCount() positions in the container's own space.
    virtual std::vector<engine::Vector3> LayOutPlaces() const = 0;
    StickmanEnemy& SpawnEnemy(int placeIndex);
    ResourcesService& Resources() const;

private:
    EnemyType _enemyType;
    int _startCount;
    int _containerIndex = -1;
    std::vector<SpawnPlace> _spawnPlaces;
    std::vector<engine::Ref<StickmanEnemy>> _enemies;
    engine::Ref<ResourcesService> _resources;
    engine::Ref<CrusherCreaturePlayer> _player;
    engine::Ref<CrusherLevelController> _levelController;
};

} // namespace game
