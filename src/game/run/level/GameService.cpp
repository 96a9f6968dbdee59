/*
 * Drives one run through LoadGame, StartGame and StopGame, in that order. StartGame needs the
 * level and player that LoadGame brings up, and its subscriptions turn their events into a win or
 * a loss until StopGame clears them.
 */
#include "game/run/level/GameService.h"

#include "game/run/enemies/EnemiesService.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/services/IInputService.h"

namespace game {

GameService::GameService(IInputService& inputService, LevelsMangerService& levelsMangerService,
                         PlayerService& playerService, EnemiesService& enemiesService)
    : _inputService(inputService), _levelsMangerService(levelsMangerService), _playerService(playerService),
      _enemiesService(enemiesService)
{}

void GameService::LoadGame()
{
    _levelsMangerService.LoadCurrentLevel();
    _playerService.SpawnPlayer();
    // Needs both the loaded level and the spawned player, so it follows the two calls above.
    _levelsMangerService.CurrentLevelController()->SetCameraToPlayer(_playerService.Player()->Host());
    _inputService.EnableInput(true);
}

void GameService::StartGame()
{
    OnGameStarted.Raise();
    _enemiesService.SetEnemiesActive(true);

    LevelController& level = *_levelsMangerService.CurrentLevelController();
    // A loss has two sources, the creature's own death and a fall reported by the level, and both
    // lead to one handler.
    _subscriptions.Add(_playerService.Player()->OnPlayerDied.Subscribe(this, &GameService::OnPlayerDied_Handler));
    _subscriptions.Add(level.OnPlayerDied.Subscribe(this, &GameService::OnPlayerDied_Handler));
    _subscriptions.Add(level.OnPlayerWon.Subscribe(this, &GameService::OnPlayerWon_Handler));
}

void GameService::StopGame()
{
    _inputService.EnableInput(false);
    _enemiesService.SetEnemiesActive(false);

    // After this a late death or win is no longer reported, and another StartGame won't subscribe
    // twice.
    _subscriptions.Clear();
}

} // namespace game
