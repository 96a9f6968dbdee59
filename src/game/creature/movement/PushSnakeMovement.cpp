#include "game/creature/movement/PushSnakeMovement.h"

#include "game/config/CreatureMovementConfig.h"

namespace game {

using engine::Vector3;

TimedPushMovement::TimedPushMovement(std::shared_ptr<const CreatureMovementConfig> config, float bodyRadius,
                                     Vector3 direction, float strength)
    : _direction(direction), _strength(strength)
{
    Config = std::move(config);
    Initialize(engine::LayerMask::Of(LayerType::Ground), bodyRadius, Config->BorderOffset);
}

Vector3 TimedPushMovement::GetMovementVector(float timeStep, Vector3 input)
{
    _movementTime += timeStep;
    const float power = Config->PushCurve.Evaluate(engine::InverseLerp(0, Config->PushDuration, _movementTime));

    Vector3 movement = CheckRoadBounds(GetPush(power, timeStep, input));
    movement = CheckForwardMovement(movement, Config->ForwardSpeed * timeStep);
    movement = CheckGround(movement, timeStep);

    if (_movementTime >= Config->PushDuration)
        Complete();
    return movement;
}

Vector3 PushSnakeMovement::GetPush(float power, float timeStep, Vector3 /*input*/) const
{
    const float push = power * _direction.x * timeStep;
    return {Config->RoadWidth * push * _strength, 0, Config->ForwardSpeed * timeStep};
}

Vector3 BackwardPushSnakeMovement::GetPush(float power, float timeStep, Vector3 input) const
{
    // The step enters twice, and the strength is tuned to that.
    const float distance = power * engine::Length(_direction) * timeStep * timeStep * _strength;
    // Deaf to the finger, a creature that runs into a wide wall would be sent back before it could steer round it,
    // bounce after bounce. The steering keeps clear of obstacles beside it, as it does when nothing pushes.
    const float steering = GetCurrentMovement(input, 0).x;
    return CheckSideMovement({_direction.x * distance + steering, 0, _direction.z * distance});
}

} // namespace game
