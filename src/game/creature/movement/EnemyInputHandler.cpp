/*
 * Produces an enemy's step in two stages: the path handler turns the enemy's position into a
 * steering input, and the movement turns that input into a displacement. Both stages get the same
 * frame time.
 */
#include "game/creature/movement/EnemyInputHandler.h"

#include "engine/core/Time.h"
#include "game/creature/movement/CreatureMovement.h"
#include "game/creature/movement/PathFollowHandler.h"

namespace game {

EnemyInputHandler::EnemyInputHandler(CreatureMovement& movement, engine::GameObject& creature,
                                     PathFollowHandler& pathHandler)
    : _movement(movement), _creature(creature), _pathHandler(pathHandler)
{}

bool EnemyInputHandler::HandleInput(engine::Vector3& movement)
{
    movement = {};
    if (_isActive) {
        const float deltaTime = engine::Time::DeltaTime();
        movement =
            _movement.GetMovementVector(deltaTime, _pathHandler->GetInputVector(_creature->Position(), deltaTime));
    }
    // Also false for an active enemy whose step comes out as zero.
    return engine::SqrLength(movement) != 0;
}

} // namespace game
