#pragma once

#include "engine/core/Event.h"
#include "game/hub/IService.h"

namespace game {

class CrusherCreaturePlayer;
class CrusherLevelsMangerService;
class GameObjectsService;

/// Spawns the arena's creature, and knows where it is.
class CrusherPlayerService : public engine::Object, public IService {
public:
    CrusherPlayerService(GameObjectsService& gameObjectsService, CrusherLevelsMangerService& levelsMangerService)
        : _gameObjectsService(gameObjectsService), _levelsMangerService(levelsMangerService)
    {}

    engine::Event<CrusherCreaturePlayer&> OnPlayerSpawned;
    engine::Event<int> OnPlayerLevelChanged;

    /// Null before the first spawn, and after its death.
    CrusherCreaturePlayer* Player() const { return _player; }
    /// In place of what is left of a dead creature and its satellites.
    void SpawnPlayer();

private:
    GameObjectsService& _gameObjectsService;
    CrusherLevelsMangerService& _levelsMangerService;
    engine::Ref<CrusherCreaturePlayer> _player;
};

} // namespace game
