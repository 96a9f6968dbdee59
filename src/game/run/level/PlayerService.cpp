/*
 * Creates the player's creature under the current level's root and passes its level changes on to
 * listeners that outlive it. SpawnPlayer reads the selected type from the shop, while
 * RespawnPlayer either repaints the living creature or replaces it. Both end with OnPlayerSpawned,
 * and both need a level that has already been built.
 */
#include "game/run/level/PlayerService.h"

#include "game/config/ShopConfig.h"
#include "game/creature/view/CreatureView.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/ResourcesService.h"

namespace game {

PlayerService::PlayerService(GameObjectsService& gameObjectsService, LevelsMangerService& levelsMangerService,
                             ResourcesService& resourcesService)
    : _gameObjectsService(gameObjectsService), _levelsMangerService(levelsMangerService),
      _resourcesService(resourcesService)
{}

void PlayerService::SpawnPlayer()
{
    _currentCreatureType = _resourcesService.GetShopConfig().SelectedCreatureType();
    CreatePlayer();
    OnPlayerSpawned.Raise(*_player, _currentCreatureType);
}

void PlayerService::RespawnPlayer(const ShopItemCreatureConfig& creature)
{
    // The same type needs only new materials and a new counter colour, so the creature keeps its
    // place, its body and its subscriptions.
    if (_player && creature.Type == _currentCreatureType) {
        // A finish has the creature once its controller is gone; the next level's creature wears the new skin.
        if (CreaturePlayerController* controller = _player->CreatureController()) {
            controller->SetMaterial(creature.MaterialsConfig);
            controller->View().RefreshCounterColor(creature.ID);
        }
    } else {
        _currentCreatureType = creature.Type;
        if (_player)
            _player->Host().Destroy();
        CreatePlayer();
        // The camera has to be pointed at the new object, as the one it was given before has been
        // destroyed.
        _levelsMangerService.CurrentLevelController()->SetCameraToPlayer(_player->Host());
    }
    OnPlayerSpawned.Raise(*_player, _currentCreatureType);
}

void PlayerService::CreatePlayer()
{
    UnsubscribeFromPlayer();
    engine::GameObject& root = _levelsMangerService.CurrentLevelController()->PlayerRoot();
    _player = _gameObjectsService.SpawnPlayer(root).RequireComponent<CreaturePlayer>();
    // Subscribed before Init, so a level change raised during Init already reaches the listeners.
    _subscriptions.Add(
        _player->OnLevelChanged.Subscribe(this, [this](int level) { OnPlayerLevelChanged.Raise(level); }));
    // From the creature's death on, its level changes are no longer passed on.
    _subscriptions.Add(_player->OnPlayerDied.Subscribe(this, &PlayerService::UnsubscribeFromPlayer));
    _player->Init();
}

void PlayerService::UnsubscribeFromPlayer()
{
    if (!_player)
        return;
    _subscriptions.Clear();
}

} // namespace game
