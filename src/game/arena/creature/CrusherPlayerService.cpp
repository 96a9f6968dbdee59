/*
 * Replaces the creature under the current level's player root and passes its level changes on
 * through the service's own event, so listeners needn't follow each new creature.
 */
#include "game/arena/creature/CrusherPlayerService.h"

#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/common/Extensions.h"
#include "game/services/GameObjectsService.h"

namespace game {

void CrusherPlayerService::SpawnPlayer()
{
    engine::GameObject& root = TransformEx::Clear(_levelsMangerService.CurrentLevelController()->PlayerRoot());
    _player = _gameObjectsService.SpawnCrasherPlayer(root).RequireComponent<CrusherCreaturePlayer>();
    _player->OnLevelChanged.Subscribe(this, [this](int level) { OnPlayerLevelChanged.Raise(level); });
    // Comes after the subscription, so a level change raised during Init is passed on too.
    _player->Init();
    OnPlayerSpawned.Raise(*_player);
}

} // namespace game
