#pragma once

#include "engine/scene/Routine.h"
#include "game/creature/movement/BaseSnakeMovement.h"

namespace engine {
class GameObject;
}

namespace game {

class ICoroutineRunnerService;

/// A creature's steering, and at most one modifier that produces the steps in its place.
class CreatureMovement : public engine::Object {
public:
    /// The movement now in force: the new modifier, or the base movement when a modifier was removed.
    engine::Event<ISnakeMovement*> OnSnakeMovementChanged;
    /// Given to each modifier that is installed.
    std::shared_ptr<const CreatureMovementConfig> Config;

    CreatureMovement(ICoroutineRunnerService& coroutineRunner, engine::GameObject& transform,
                     std::shared_ptr<const CreatureMovementConfig> config, float bodyRadius);

    engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input);

    /// Ignored while a modifier of a higher priority is installed.
    void SetMovementModifier(std::shared_ptr<ISnakeMovement> snakeMovement);
    /// The same, and removes the modifier when it completes.
    void RunMovementModifier(std::shared_ptr<ISnakeMovement> snakeMovement);
    bool IsNewModifierMoreImportant(const ISnakeMovement& snakeMovement) const;
    void RemoveMovementModifier();
    /// Null while the creature steers.
    ISnakeMovement* MovementModifier() const { return _movementModifier.get(); }

    /// Raises the steering's speed multiplier by `acceleration` a second, or sets it at once when that is 0.
    void IncreaseSnakeSpeed(float multiplier, float acceleration);
    float SpeedMultiplier() const { return _baseMovement.SpeedMultiplier; }

private:
    engine::Routine ChangeSpeed(float multiplier, float acceleration);

    engine::Ref<engine::GameObject> _transform;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    BaseSnakeMovement _baseMovement;
    std::shared_ptr<ISnakeMovement> _movementModifier;
    engine::RoutineHandle _changeSpeedRoutine;
};

} // namespace game
