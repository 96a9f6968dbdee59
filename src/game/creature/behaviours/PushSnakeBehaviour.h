#pragma once

#include "engine/math/Math.h"
#include "game/creature/behaviours/ISnakeBehaviour.h"

#include <memory>

namespace game {

class CreatureMovement;
struct CreatureConfig;
struct CreatureMovementConfig;

/// A bump: pushes the creature to the side that is away from the obstacle, or back from one that is dead ahead.
/// A creature that is already going back goes on until it is clear.
class PushSnakeBehaviour final : public ISnakeBehaviour {
public:
    /// `targetDirection` points from the obstacle to the creature.
    PushSnakeBehaviour(engine::Vector3 targetDirection, std::shared_ptr<const CreatureMovementConfig> movementConfig,
                       const CreatureConfig& creatureConfig, CreatureMovement& movement);

    void Behave() override;

private:
    engine::Vector3 _targetDirection;
    std::shared_ptr<const CreatureMovementConfig> _movementConfig;
    float _bodyRadius;
    CreatureMovement& _movement;
};

} // namespace game
