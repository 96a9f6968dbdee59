/*
 * Steers a creature along the path on its own object and lets a behaviour act on it. The object
 * must carry a PathFollowHandler.
 */
#include "game/creature/CreatureEnemyController.h"

#include "game/creature/behaviours/ISnakeBehaviour.h"
#include "game/creature/movement/EnemyInputHandler.h"
#include "game/creature/movement/PathFollowHandler.h"

namespace game {

CreatureEnemyController::CreatureEnemyController(std::shared_ptr<CreatureConfig> creatureConfig,
                                                 std::shared_ptr<CreatureMovementConfig> movementConfig,
                                                 engine::GameObject& creature)
    : CreatureControllerBase(std::move(movementConfig), std::move(creatureConfig), creature, creature)
{
    _inputHandler =
        std::make_unique<EnemyInputHandler>(Movement(), creature, creature.RequireComponent<PathFollowHandler>());
}

void CreatureEnemyController::SetBehavior(ISnakeBehaviour& behaviour)
{
    // Nothing keeps the behaviour here, so a caller may pass a local one.
    behaviour.Initialize();
    behaviour.Behave();
}

void CreatureEnemyController::SnakeDied()
{
    // The base announces the death first, while the object still exists for its listeners.
    CreatureControllerBase::SnakeDied();
    Creature().Destroy();
}

} // namespace game
