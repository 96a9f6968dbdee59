/*
 * Lays out a container's places and puts stickmen on them. Init must run before any spawning, as
 * it supplies the places, the player and the level; each new stickman is then listed both here and
 * with the level.
 */
#include "game/arena/level/EnemyContainer.h"

#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/services/ResourcesService.h"

namespace game {

void EnemyContainer::Init(ResourcesService& resources, CrusherCreaturePlayer& player,
                          CrusherLevelController& controller)
{
    _resources = resources;
    _player = player;
    _levelController = controller;
    _enemies.clear();
    _spawnPlaces.clear();
    for (const engine::Vector3& place : LayOutPlaces())
        _spawnPlaces.push_back({Host().TransformPoint(place)});
}

ResourcesService& EnemyContainer::Resources() const
{
    return *_resources;
}

void EnemyContainer::SpawnEnemies(int count)
{
    // Starts at the first place without looking at Busy, so it suits a container that has just
    // been initialised.
    for (int place = 0; place < std::min(count, MaxCount()); ++place)
        SpawnEnemy(place);
}

StickmanEnemy& EnemyContainer::SpawnEnemy(int placeIndex)
{
    const engine::Template stickman = _resources->GetCrusherEnemiesConfig().GetEnemy(_enemyType);
    auto& enemy = stickman.Instantiate<StickmanEnemy>(_spawnPlaces.at(placeIndex).Position,
                                                      engine::LookRotation(engine::Vec::Back), &Host());
    enemy.TakePlace(*this, placeIndex);
    enemy.Init(_player);
    _enemies.emplace_back(enemy);
    _levelController->Enemies().emplace_back(enemy);
    return enemy;
}

void EnemyContainer::RemoveEnemy(StickmanEnemy& enemy)
{
    // A stickman sent over from a building is not in this list, so nothing is erased, but its
    // place is still freed. The level's own list is left untouched.
    std::erase(_enemies, &enemy);
    _spawnPlaces.at(enemy.SpawnPlaceIndex()).Busy = false;
}

} // namespace game
