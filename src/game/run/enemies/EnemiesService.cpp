/*
 * Keeps a list of registered enemies and passes two things on to them: the player's latest level,
 * and whether their input is active, which a coroutine decides every frame. Init supplies the
 * distance for that decision and subscribes to level changes, and SetEnemiesActive starts and
 * stops the coroutine.
 */
#include "game/run/enemies/EnemiesService.h"

#include "game/config/GameConfig.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/run/enemies/SnakeEnemy.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/PlayerService.h"
#include "game/services/ResourcesService.h"

namespace game {

EnemiesService::EnemiesService(ICoroutineRunnerService& coroutineRunnerService, PlayerService& playerService,
                               ResourcesService& resourcesService)
    : _coroutineRunnerService(coroutineRunnerService), _playerService(playerService),
      _resourcesService(resourcesService)
{}

void EnemiesService::Init()
{
    _startEnemyDistance = _resourcesService->GetGameConfig().GlobalEnemiesConfig.StartEnemyDistance;
    _subscriptions.Add(
        _playerService->OnPlayerLevelChanged.Subscribe(this, &EnemiesService::OnPlayerLevelChanged_Handler));
}

void EnemiesService::Dispose()
{
    _subscriptions.Clear();
}

void EnemiesService::RegisterEnemy(SnakeEnemy& enemy)
{
    _enemies.emplace_back(enemy);
    // A newcomer is compared at once with the last level heard, which is 0 until the first change.
    enemy.Refresh(_lastPlayerLevel);
}

void EnemiesService::UnregisterEnemy(SnakeEnemy& enemy)
{
    std::erase_if(_enemies, [&](const SnakeEnemy* listed) { return listed == &enemy; });
}

void EnemiesService::SetEnemiesActive(bool isActive)
{
    // Stopped even when switching on, so that two loops never run side by side.
    _updateEnemiesCoroutine.Stop();
    if (isActive)
        _updateEnemiesCoroutine = _coroutineRunnerService->StartCoroutine(UpdateEnemies());
}

void EnemiesService::UpgradeEnemiesLength(int amount)
{
    // The player has grown first, so each enemy was last compared at its old level.
    for (SnakeEnemy* enemy : _enemies) {
        enemy->ChangeSnakeLevel(amount);
        enemy->Refresh(_lastPlayerLevel);
    }
}

void EnemiesService::OnPlayerLevelChanged_Handler(int level)
{
    _lastPlayerLevel = level;
    for (SnakeEnemy* enemy : _enemies)
        enemy->Refresh(level);
}

engine::Routine EnemiesService::UpdateEnemies()
{
    for (;;) {
        for (const SnakeEnemy* enemy : _enemies)
            enemy->Controller().SetInputActive(IsInRange(*enemy));
        co_await engine::NextFrame();
    }
}

bool EnemiesService::IsInRange(const SnakeEnemy& enemy) const
{
    const CreaturePlayer* player = _playerService->Player();
    // Measured along z from the enemy's last node: with a distance of 20 and a tail at 50, it
    // wakes once the player is past 30. An enemy behind the player gives a negative gap and stays
    // in range.
    const float tailZ = enemy.Controller().Model().Nodes().back().Position.z;
    return player && tailZ - player->Host().Position().z < _startEnemyDistance;
}

} // namespace game
