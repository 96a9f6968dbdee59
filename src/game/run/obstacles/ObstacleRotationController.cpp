/*
 * Builds a loop of one delayed turn, to which Interval adds a delayed turn back; without an object
 * it stays empty.
 */
#include "game/run/obstacles/ObstacleRotationController.h"

namespace game {

void ObstacleRotationController::BuildLoop(engine::Sequence loop) const
{
    if (!_wiring.rotationGameObject)
        return;
    loop.AppendInterval(_wiring.startPointDelay).Append(Turn(_wiring.rotationAngle));
    // None and Always build the same loop. With an angle of 90, Interval turns by 90 and then by
    // -90.
    if (_wiring.rotationType == RotationType::Interval)
        loop.AppendInterval(_wiring.endPointDelay).Append(Turn(-_wiring.rotationAngle));
}

engine::Tween ObstacleRotationController::Turn(float degrees) const
{
    const engine::Tween turn =
        engine::Tween::RotateBy(*_wiring.rotationGameObject, {0, 0, degrees}, _wiring.rotationDuration);
    return _wiring.shouldUseCustomEase ? turn.SetEase(_wiring.animationCurve) : turn.SetEase(_wiring.ease);
}

} // namespace game
