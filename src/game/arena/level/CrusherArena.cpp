/*
 * Stops and restarts the stickmen and buildings of one arena through lists that Freeze collects
 * from its children. Activate works on those same lists, so without an earlier Freeze it only
 * rebuilds the navigation mesh, and that only when there is a current level.
 */
#include "game/arena/level/CrusherArena.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/stickmen/StickmanEnemy.h"

namespace game {

void CrusherArena::Freeze()
{
    _enemies = Host().GetComponentsInChildren<StickmanEnemy>();
    _buildings = Host().GetComponentsInChildren<CrusherEnemySpawnBuilding>();
    SetFrozen(true);
}

void CrusherArena::Activate()
{
    SetFrozen(false);
    if (const CrusherLevelController* level = CrusherLevelController::Current())
        level->UpdateNavMesh();
}

void CrusherArena::SetFrozen(bool isFrozen) const
{
    for (const engine::Ref<StickmanEnemy>& enemy : _enemies)
        enemy->Agent().SetEnabled(!isFrozen);
    for (const engine::Ref<CrusherEnemySpawnBuilding>& building : _buildings)
        building->SetFreeze(isFrozen);
}

} // namespace game
