#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

#include <vector>

namespace game {

class ICoroutineRunnerService;
class PlayerService;
class ResourcesService;
class SnakeEnemy;

/// Keeps the level's enemies up to date with the player's level, and wakes them as the player comes near.
class EnemiesService : public engine::Object, public IService {
public:
    EnemiesService(ICoroutineRunnerService& coroutineRunnerService, PlayerService& playerService,
                   ResourcesService& resourcesService);

    void Init() override;
    void Dispose() override;

    void RegisterEnemy(SnakeEnemy& enemy);
    void UnregisterEnemy(SnakeEnemy& enemy);
    /// When switched off, each enemy goes on as it was.
    void SetEnemiesActive(bool isActive);
    /// Grows the enemies that follow the player's length upgrades.
    void UpgradeEnemiesLength(int amount);

private:
    void OnPlayerLevelChanged_Handler(int level);
    engine::Routine UpdateEnemies();
    bool IsInRange(const SnakeEnemy& enemy) const;

    engine::Ref<ICoroutineRunnerService> _coroutineRunnerService;
    engine::Ref<PlayerService> _playerService;
    engine::Ref<ResourcesService> _resourcesService;
    std::vector<engine::Ref<SnakeEnemy>> _enemies;
    int _lastPlayerLevel = 0;
    float _startEnemyDistance = 0;
    engine::RoutineHandle _updateEnemiesCoroutine;
    engine::Subscriptions _subscriptions;
};

} // namespace game
