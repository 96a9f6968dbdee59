#pragma once

#include "game/creature/CreatureControllerBase.h"

namespace game {

class ISnakeBehaviour;

/// The controller of an enemy: steered along its object's path, and gone with its object when it dies.
class CreatureEnemyController : public CreatureControllerBase {
public:
    CreatureEnemyController(std::shared_ptr<CreatureConfig> creatureConfig,
                            std::shared_ptr<CreatureMovementConfig> movementConfig, engine::GameObject& creature);

    void SetBehavior(ISnakeBehaviour& behaviour);

private:
    void SnakeDied() override;
};

} // namespace game
