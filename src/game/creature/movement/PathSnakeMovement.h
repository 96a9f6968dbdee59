#pragma once

#include "game/creature/movement/ISnakeMovement.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// Dashes through way points on the level, at three times the forward speed.
class PathSnakeMovement final : public ISnakeMovement {
public:
    explicit PathSnakeMovement(std::vector<engine::Ref<engine::GameObject>> points) : _points(std::move(points)) {}

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Medium; }
    SnakeMovementKind Kind() const override { return SnakeMovementKind::Path; }
    engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _points;
    engine::Vector3 _previousDirection;
    std::size_t _targetPointIndex = 0;
};

} // namespace game
