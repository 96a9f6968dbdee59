/*
 * Bundles references to a body, its entry and exit points and an axis type in the form of a
 * movement, so they can be passed wherever an ISnakeMovement is expected. A receiver recognises it
 * by its kind and reads the getters.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/creature/model/AxisType.h"
#include "game/creature/movement/ISnakeMovement.h"

namespace game {

/// Carries a rotating body's points from the sensor to the controller. It is never installed as a modifier.
class FinishRotation final : public ISnakeMovement {
public:
    FinishRotation(engine::GameObject& body, engine::GameObject& entryPoint, engine::GameObject& exitPoint,
                   AxisType axisType)
        : _body(body), _entryPoint(entryPoint), _exitPoint(exitPoint), _axisType(axisType)
    {}

    engine::GameObject& Body() const { return *_body; }
    engine::GameObject& EntryPoint() const { return *_entryPoint; }
    engine::GameObject& ExitPoint() const { return *_exitPoint; }
    AxisType GetAxisType() const { return _axisType; }

    // The lowest priority, which no installed modifier of Low or above would yield to.
    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::None; }
    SnakeMovementKind Kind() const override { return SnakeMovementKind::FinishRotation; }
    engine::Vector3 GetMovementVector(float /*timeStep*/, engine::Vector3 /*input*/) override
    {
        // Only fills the interface: a constant that ignores the time step, not a displacement to
        // apply.
        return engine::Vec::One;
    }

private:
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _entryPoint;
    engine::Ref<engine::GameObject> _exitPoint;
    AxisType _axisType;
};

} // namespace game
