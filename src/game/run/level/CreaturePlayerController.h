#pragma once

#include "game/creature/CreatureControllerBase.h"

namespace game {

/// The controller of the player's creature on the track: steered by touch, and reacting to what it runs into.
class CreaturePlayerController : public CreatureControllerBase {
public:
    CreaturePlayerController(std::shared_ptr<CreatureConfig> creatureConfig,
                             std::shared_ptr<CreatureMovementConfig> movementConfig, engine::GameObject& creature,
                             engine::GameObject& followTransform);

    /// Leaves the limbs, and a running invincibility, as they are.
    void Dispose() override;
    void SetMovementModifier(std::shared_ptr<ISnakeMovement> modifier);

private:
    void SnakeDied() override;
    void OnCollisionEnterTriggerHandler(engine::Collider& other) override;
};

} // namespace game
