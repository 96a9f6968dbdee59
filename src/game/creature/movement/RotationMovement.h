#pragma once

#include "game/creature/movement/ISnakeMovement.h"

namespace engine {
class GameObject;
}

namespace game {

/// Takes a creature onto a pipe, winds it round the pipe to its far end, and leads it off to the exit point.
class RotationMovement final : public ISnakeMovement {
public:
    /// `position` is where the creature met the pipe, and its side decides the sense of the turn. `mainPoint` is the
    /// start of the pipe's axis; the winding ends `offset` before the exit. `rotationSpeed` is in degrees a second.
    RotationMovement(engine::Vector3 position, engine::GameObject& mainPoint, engine::GameObject& exitPoint,
                     float pipeRadius, float forwardSpeed, float rotationSpeed, float offset,
                     engine::Vector3 targetPosition);

    void Initialize(float snakeRadius) { _snakeRadius = snakeRadius; }

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::High; }
    SnakeMovementKind Kind() const override { return SnakeMovementKind::Pipe; }
    engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) override;

    engine::Vector3 TargetPosition() const { return _targetPosition; }
    /// This movement's own copy of the main point, which travels along the axis.
    engine::GameObject& MainPoint() const { return *_mainPoint; }
    engine::GameObject& ExitPoint() const { return *_exitPoint; }
    /// From 0 to a little above 1 while winding.
    float Progress() const;

private:
    enum class Phase { Entry, Rotation, Exit, Done };

    engine::Vector3 Approach(engine::Vector3 point, float arrivalDistance, float timeStep, Phase next);
    engine::Vector3 Wind(float timeStep);

    engine::Vector3 _targetPosition;
    engine::Ref<engine::GameObject> _mainPoint;
    engine::Ref<engine::GameObject> _exitPoint;
    engine::Vector3 _entryPoint;
    float _pipeRadius;
    float _forwardSpeed;
    float _rotationSpeed;
    float _length;
    float _rotationDirection;
    float _currentLength = 0;
    Phase _phase = Phase::Entry;
    float _snakeRadius = 0;
};

} // namespace game
