#pragma once

#include "game/creature/movement/BaseSnakeMovement.h"

namespace game {

/// A shove off an obstacle, shaped by the push curve over the push duration.
class TimedPushMovement : public BaseSnakeMovement {
public:
    TimedPushMovement(std::shared_ptr<const CreatureMovementConfig> config, float bodyRadius, engine::Vector3 direction,
                      float strength);

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Medium; }
    engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) override;

protected:
    /// The step before the ground's checks. `power` is the push curve's present value.
    virtual engine::Vector3 GetPush(float power, float timeStep, engine::Vector3 input) const = 0;

    engine::Vector3 _direction;
    float _strength;

private:
    float _movementTime = 0;
};

/// To the side, while the creature runs on. It ignores the input.
class PushSnakeMovement final : public TimedPushMovement {
public:
    using TimedPushMovement::TimedPushMovement;
    SnakeMovementKind Kind() const override { return SnakeMovementKind::Push; }

private:
    engine::Vector3 GetPush(float power, float timeStep, engine::Vector3 input) const override;
};

/// Straight back, tail first, while the finger still steers across.
class BackwardPushSnakeMovement final : public TimedPushMovement {
public:
    using TimedPushMovement::TimedPushMovement;
    SnakeMovementKind Kind() const override { return SnakeMovementKind::BackwardPush; }

private:
    engine::Vector3 GetPush(float power, float timeStep, engine::Vector3 input) const override;
};

} // namespace game
