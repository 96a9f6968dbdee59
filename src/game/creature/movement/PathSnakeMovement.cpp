/*
 * Heads for each way point in turn, moving on once the creature's z has come close to or passed
 * it, and completes when no target is left.
 */
#include "game/creature/movement/PathSnakeMovement.h"

#include "game/common/Extensions.h"
#include "game/config/CreatureMovementConfig.h"

namespace game {

using engine::Vector3;

namespace {

/// Along z, a point this near counts as passed.
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float SPEED_MULTIPLIER = 3;

} // namespace

Vector3 PathSnakeMovement::GetMovementVector(float timeStep, Vector3 /*input*/)
{
    const auto hasTarget = [this] { return _targetPointIndex < _points.size() && _points[_targetPointIndex]; };
    if (hasTarget() && _points[_targetPointIndex]->Position().z - Position.z <= ARRIVAL_DISTANCE)
        ++_targetPointIndex;

    const float distance = Config->ForwardSpeed * timeStep;
    // A null point ends the dash just like the end of the list. The last step keeps the previous
    // heading at plain forward speed.
    if (!hasTarget()) {
        OnComplete.Raise();
        return VectorExtensions::SetY(_previousDirection, 0) * distance;
    }
    _previousDirection = engine::Normalize(_points[_targetPointIndex]->Position() - Position);
    return VectorExtensions::SetY(_previousDirection, 0) * (distance * SPEED_MULTIPLIER);
}

} // namespace game
