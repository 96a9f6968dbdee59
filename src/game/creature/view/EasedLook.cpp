/*
 * Aim stores a target rotation, and Turn moves an object part of the way there with a speed set by
 * the angle left.
 */
#include "game/creature/view/EasedLook.h"

#include "engine/core/Time.h"
#include "game/common/MathHelper.h"

namespace game {

void EasedLook::Initialize(engine::Vector3 forward, float minSpeed, float maxSpeed, float threshold)
{
    _previousDirection = _newDirection = forward;
    _minLookLerpSpeed = minSpeed;
    _maxLookLerpSpeed = maxSpeed;
    _lookLerpThreshold = threshold;
}

void EasedLook::Aim(engine::Vector3 direction, engine::Vector3 upVector)
{
    _targetLookRotation = engine::LookRotation(direction, upVector);
    _newDirection = direction;
}

float EasedLook::GetLerpSpeed(float dotProduct) const
{
    // With a threshold of 0.5 and speeds of 2 and 10, a cosine of 1 gives 2 and one of 0.5 gives
    // 10.
    return MathHelper::Remap(_lookLerpThreshold, 1, _maxLookLerpSpeed, _minLookLerpSpeed, dotProduct);
}

void EasedLook::Turn(engine::GameObject& object, float speedFactor)
{
    const float speed = GetLerpSpeed(engine::Dot(_previousDirection, _newDirection)) * speedFactor;
    object.SetRotation(engine::Slerp(object.Rotation(), _targetLookRotation, speed * engine::Time::DeltaTime()));
    // Keeps the direction reached, not the one aimed at, so that the speed falls as the object
    // closes in.
    _previousDirection = object.Forward();
}

} // namespace game
