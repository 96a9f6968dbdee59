/*
 * Answers a bump by handing one movement modifier to the creature's movement: a push to the left
 * or right if the direction away from the obstacle fits that side, otherwise a push back.
 */
#include "game/creature/behaviours/PushSnakeBehaviour.h"

#include "game/common/Extensions.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/creature/movement/CreatureMovement.h"
#include "game/creature/movement/PushSnakeMovement.h"

namespace game {

using engine::Vec;

// The pushes get half the body's diameter as their radius: a diameter of 1 gives 0.5. The movement
// is held by reference, so it must outlive this object.
PushSnakeBehaviour::PushSnakeBehaviour(engine::Vector3 targetDirection,
                                       std::shared_ptr<const CreatureMovementConfig> movementConfig,
                                       const CreatureConfig& creatureConfig, CreatureMovement& movement)
    : _targetDirection(targetDirection), _movementConfig(std::move(movementConfig)),
      _bodyRadius(creatureConfig.Body.Diameter / 2), _movement(movement)
{}

void PushSnakeBehaviour::Behave()
{
    // A side push runs on, so it would lead a bounce back into its wedge, over and over and deaf to the finger.
    const ISnakeMovement* modifier = _movement.MovementModifier();
    const bool isBouncing = modifier && modifier->Kind() == SnakeMovementKind::BackwardPush;
    for (const engine::Vector3& side : {Vec::Left, Vec::Right}) {
        if (!isBouncing && VectorExtensions::IsRequiredVector(side, _targetDirection, 0)) {
            // The return after this keeps the backward push below from following the side push in
            // the same bump.
            _movement.RunMovementModifier(std::make_shared<PushSnakeMovement>(_movementConfig, _bodyRadius, side,
                                                                              _movementConfig->SidePushStrength));
            return;
        }
    }
    // Reached when neither side fits, and also on a further bump during a backward push, whichever
    // way that bump points.
    _movement.RunMovementModifier(std::make_shared<BackwardPushSnakeMovement>(_movementConfig, _bodyRadius, Vec::Back,
                                                                              _movementConfig->BackwardPushStrength));
}

} // namespace game
