#pragma once

#include "engine/core/Event.h"
#include "game/hub/IService.h"

namespace game {

class EnemiesService;
class IInputService;
class LevelsMangerService;
class PlayerService;

/// The play of one running level: brings it up, starts and stops it, and reports how it ended.
class GameService : public engine::Object, public IService {
public:
    GameService(IInputService& inputService, LevelsMangerService& levelsMangerService, PlayerService& playerService,
                EnemiesService& enemiesService);

    engine::Event<> OnGameStarted;
    engine::Event<> OnPlayerWin;
    engine::Event<> OnPlayerLose;

    void LoadGame();
    void StartGame();
    void StopGame();

private:
    void OnPlayerWon_Handler() { OnPlayerWin.Raise(); }
    void OnPlayerDied_Handler() { OnPlayerLose.Raise(); }

    IInputService& _inputService;
    LevelsMangerService& _levelsMangerService;
    PlayerService& _playerService;
    EnemiesService& _enemiesService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
