/*
 * Picks what produces a creature's step: the installed modifier if there is one, otherwise the
 * built-in steering. Either way the chosen movement is told the current position first. A modifier
 * started through RunMovementModifier empties the slot when it completes, so steering is back on
 * the next call. The steering's speed multiplier is changed separately, at once or by a coroutine.
 */
#include "game/creature/movement/CreatureMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/hub/ICoroutineRunnerService.h"

namespace game {

CreatureMovement::CreatureMovement(ICoroutineRunnerService& coroutineRunner, engine::GameObject& transform,
                                   std::shared_ptr<const CreatureMovementConfig> config, float bodyRadius)
    : Config(std::move(config)), _transform(transform), _coroutineRunner(coroutineRunner)
{
    // Steering never passes through SetMovementModifier, so it gets its config here.
    _baseMovement.Config = Config;
    _baseMovement.Initialize(engine::LayerMask::Of(LayerType::Ground, LayerType::Holes), bodyRadius,
                             Config->BorderOffset);
}

engine::Vector3 CreatureMovement::GetMovementVector(float timeStep, engine::Vector3 input)
{
    // A modifier that completes is removed from inside its own call.
    const std::shared_ptr<ISnakeMovement> modifier = _movementModifier;
    ISnakeMovement& movement = modifier ? *modifier : _baseMovement;
    movement.Position = _transform->Position();
    return movement.GetMovementVector(timeStep, input);
}

void CreatureMovement::SetMovementModifier(std::shared_ptr<ISnakeMovement> snakeMovement)
{
    // A refused modifier leaves everything as it was: no config is set and no event is raised.
    if (!IsNewModifierMoreImportant(*snakeMovement))
        return;
    // Only displacement calls Dispose; a modifier removed on completion goes through
    // RemoveMovementModifier, which does not.
    if (_movementModifier)
        _movementModifier->Dispose();

    _movementModifier = snakeMovement;
    snakeMovement->Config = Config;
    OnSnakeMovementChanged.Raise(snakeMovement.get());
}

void CreatureMovement::RunMovementModifier(std::shared_ptr<ISnakeMovement> snakeMovement)
{
    // Subscribing has to come first, since the next line moves the pointer away.
    snakeMovement->OnComplete.Subscribe(this, &CreatureMovement::RemoveMovementModifier);
    SetMovementModifier(std::move(snakeMovement));
}

bool CreatureMovement::IsNewModifierMoreImportant(const ISnakeMovement& snakeMovement) const
{
    // Equal priority wins, so a Medium push replaces a Medium path, but is refused during a High
    // pipe ride.
    return !_movementModifier || snakeMovement.Priority() >= _movementModifier->Priority();
}

void CreatureMovement::RemoveMovementModifier()
{
    // Cleared before the event, so that a listener asking for MovementModifier() already gets
    // null.
    _movementModifier = nullptr;
    OnSnakeMovementChanged.Raise(&_baseMovement);
}

void CreatureMovement::IncreaseSnakeSpeed(float multiplier, float acceleration)
{
    if (acceleration == 0) {
        _baseMovement.SpeedMultiplier = multiplier;
        return;
    }
    // Ends an earlier ramp, or two coroutines would both add to the multiplier.
    _changeSpeedRoutine.Stop();
    _changeSpeedRoutine = _coroutineRunner->StartCoroutine(ChangeSpeed(multiplier, acceleration));
}

engine::Routine CreatureMovement::ChangeSpeed(float multiplier, float acceleration)
{
    if (_movementModifier)
        co_return;
    // Only ever raises the multiplier; a target at or below the present value changes nothing.
    while (_baseMovement.SpeedMultiplier < multiplier) {
        _baseMovement.SpeedMultiplier += acceleration * engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

} // namespace game
