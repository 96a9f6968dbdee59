#pragma once

#include "engine/scene/GameObject.h"
#include "game/creature/movement/ISnakeMovement.h"

namespace game {

/// Holds an eaten creature's tail in its eater's mouth. It never completes.
class SuctionSnakeMovement final : public ISnakeMovement {
public:
    explicit SuctionSnakeMovement(engine::GameObject& target) : _target(target), _lastTargetPosition(target.Position())
    {}

    engine::GameObject* Target() const { return _target; }

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::High; }
    SnakeMovementKind Kind() const override { return SnakeMovementKind::Suction; }
    /// Not a displacement, but the eater's world position.
    engine::Vector3 GetMovementVector(float /*timeStep*/, engine::Vector3 /*input*/) override
    {
        if (_target)
            _lastTargetPosition = _target->Position();
        return _lastTargetPosition;
    }

private:
    engine::Ref<engine::GameObject> _target;
    engine::Vector3 _lastTargetPosition;
};

} // namespace game
