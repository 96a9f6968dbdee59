#pragma once

#include "engine/scene/LayerMask.h"
#include "game/creature/movement/ISnakeMovement.h"

namespace game {

/// Steering: turns the input into a step that stays on the road, out of obstacles and at its height above the ground.
class BaseSnakeMovement : public ISnakeMovement {
public:
    float SpeedMultiplier = 1;

    /// `layerMask` is what counts as ground.
    void Initialize(engine::LayerMask layerMask, float bodyRadius, float borderOffset);

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Low; }
    SnakeMovementKind Kind() const override { return SnakeMovementKind::Steering; }
    engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) override;
    void Complete() { OnComplete.Raise(); }

    engine::Vector3 GetCurrentMovement(engine::Vector3 input, float maxDistance) const;
    /// Drops a sideways part that would take the body's edge off the ground.
    engine::Vector3 CheckRoadBounds(engine::Vector3 movement) const;
    /// Drops a sideways part that would run into an obstacle or a creature.
    engine::Vector3 CheckSideMovement(engine::Vector3 movement) const;
    /// Bends the step along a slope ahead, and stops it at a wall.
    engine::Vector3 CheckForwardMovement(engine::Vector3 movement, float maxDistance) const;
    /// Bends the step toward the ground distance, or adds the fall where there is no ground.
    engine::Vector3 CheckGround(engine::Vector3 movement, float timeStep);

private:
    engine::LayerMask _groundLayerMask;
    engine::LayerMask _obstaclesLayerMask;
    float _bodyRadius = 0;
    float _fallSpeed = 0;
    float _borderOffset = 0;
};

} // namespace game
