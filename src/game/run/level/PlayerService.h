#pragma once

#include "engine/core/Event.h"
#include "game/config/CreatureType.h"
#include "game/hub/IService.h"

namespace game {

class CreaturePlayer;
class GameObjectsService;
class LevelsMangerService;
class ResourcesService;
struct ShopItemCreatureConfig;

/// The running mode's player creature: spawned for each level, and swapped when the shop's choice changes.
class PlayerService : public engine::Object, public IService {
public:
    PlayerService(GameObjectsService& gameObjectsService, LevelsMangerService& levelsMangerService,
                  ResourcesService& resourcesService);

    engine::Event<int> OnPlayerLevelChanged;
    /// Also raised when only the creature's skin has changed.
    engine::Event<CreaturePlayer&, CreatureType> OnPlayerSpawned;

    /// Empty before the first spawn.
    engine::Ref<CreaturePlayer> Player() const { return _player; }

    void SpawnPlayer();
    /// The shop selects `creature` first.
    void RespawnPlayer(const ShopItemCreatureConfig& creature);

private:
    void CreatePlayer();
    void UnsubscribeFromPlayer();

    GameObjectsService& _gameObjectsService;
    LevelsMangerService& _levelsMangerService;
    ResourcesService& _resourcesService;
    engine::Ref<CreaturePlayer> _player;
    CreatureType _currentCreatureType = CreatureType::Snake;
    engine::Subscriptions _subscriptions;
};

} // namespace game
