/*
 * Takes an arena round from loading to its end. LoadGame has to come first, because StartGame
 * dereferences the level and the player that it sets up; StopGame then cuts the links that
 * StartGame made. In between, the service turns the deaths and wins reported by the player and the
 * level into its own events, and listens for capacity upgrades to add satellites.
 */
#include "game/arena/level/CrusherGameService.h"

#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/arena/creature/CrusherCreatureSatelliteController.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/config/GameConfig.h"
#include "game/player/CrusherLevelStatus.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/IInputService.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

PlayerUpgradeableSetting& CapacityUpgrade()
{
    return CrusherUpgradesConfig::RequireSetting(CrusherUpgrades::Capacity);
}

} // namespace

CrusherGameService::CrusherGameService(IInputService& inputService, CrusherLevelsMangerService& levelsMangerService,
                                       CrusherPlayerService& playerService, AdsService& adsService,
                                       ResourcesService& resourcesService, GameObjectsService& gameObjectsService)
    : _inputService(inputService), _levelsMangerService(levelsMangerService), _playerService(playerService),
      _adsService(adsService), _resourcesService(resourcesService), _gameObjectsService(gameObjectsService)
{}

void CrusherGameService::LoadGame()
{
    _levelsMangerService.LoadCurrentLevel();
    CrusherLevelController& level = *_levelsMangerService.CurrentLevelController();
    // A player that already exists is kept with its satellites when another level loads. It has to
    // be there before InitLevelSpawners, which takes a reference to it.
    if (!_playerService.Player()) {
        _playerService.SpawnPlayer();
        level.SetCameraToPlayer(_playerService.Player()->Host());
        SpawnSatellites();
    }
    level.InitLevelSpawners(*_playerService.Player(), CrusherLevelStatus::LoadStatus(),
                            _levelsMangerService.CurrentLevelIndex());
    level.UpdateNavMesh();
    _inputService.EnableInput(true);
    EnableAdsIfShould();
}

void CrusherGameService::StartGame()
{
    OnGameStarted.Raise();
    CrusherLevelController& level = *_levelsMangerService.CurrentLevelController();
    const auto lose = [this] { OnPlayerLose.Raise(); };
    // Starting twice without StopGame would subscribe twice, and one death would then raise
    // OnPlayerLose two times.
    _subscriptions.Add(_playerService.Player()->OnPlayerDied.Subscribe(this, lose));
    _subscriptions.Add(level.OnPlayerDied.Subscribe(this, lose));
    _subscriptions.Add(level.OnPlayerWon.Subscribe(this, [this] { OnPlayerWin.Raise(); }));
    _subscriptions.Add(CapacityUpgrade().OnLevelChanged.Subscribe(this, &CrusherGameService::SpawnSatelliteOnUpgrade));
}

void CrusherGameService::StopGame()
{
    _inputService.EnableInput(false);
    UnsubscribeFromEvents();
    EnableAdsIfShould();
}

void CrusherGameService::UnsubscribeFromEvents()
{
    _subscriptions.Clear();
}

void CrusherGameService::EnableAdsIfShould()
{
    // The index counts from 0 and the setting from 1. With EnableAfterLevel at 3, index 2 is level
    // 3 and leaves the ads off, while index 3 is level 4 and enables them.
    const int levelNumber = _levelsMangerService.CurrentLevelIndex() + 1;
    if (!_adsService.IsActive() && _resourcesService.GetGameConfig().AdsConfig.EnableAfterLevel < levelNumber)
        _adsService.Enable();
}

void CrusherGameService::SpawnSatellites()
{
    const int configured = _resourcesService.GetGameConfig().CrusherMovementConfig->SatelliteCount;
    // A setting of -1 takes the count from the capacity level, so level 3 spawns indices 0, 1 and
    // 2.
    const int count = configured == -1 ? CapacityUpgrade().CurrentLevel() : configured;
    _deltaPhase = 0;
    for (int index = 0; index < count; ++index)
        SpawnSatellite(index);
}

void CrusherGameService::SpawnSatellite(int index)
{
    if (index < 0)
        return;
    CrusherCreaturePlayer& player = *_playerService.Player();
    CrusherCreatureSatellite& satellite =
        _gameObjectsService.SpawnCrasherSatellite(*player.Host().Parent()).RequireComponent<CrusherCreatureSatellite>();
    // The player's own points are used while they last. After them the formula gets the same
    // running index, so with 2 points its first use is for index 2.
    const engine::Vector3 offset =
        index < std::ssize(player.SatellitePoints())
            ? player.SatellitePoints()[index]->LocalPosition()
            : GetSatelliteOffset(*_resourcesService.GetGameConfig().CrusherMovementConfig, index);
    satellite.Init(player, offset).InitStartMove(_deltaPhase);
    player.AddSatellite(satellite);
}

// Row 1 has 2 places, and each row behind it has one more, centered on the player. Index 7 loses 2
// for the first row and 3 for the second, which leaves place 2 in row 3: 0.5 X offsets from the
// middle and 3 Z offsets back.
engine::Vector3 CrusherGameService::GetSatelliteOffset(const CrusherCreatureMovementConfig& config, int index)
{
    int row = 1;
    int placeInRow = index;
    for (; placeInRow > row; ++row)
        placeInRow -= row + 1;
    const float fromMiddle = static_cast<float>(placeInRow) - static_cast<float>(row) * 0.5f;
    return {config.XSatelliteOffset * fromMiddle, 0, -config.ZSatelliteOffset * static_cast<float>(row)};
}

} // namespace game
