/*
 * Turns a limb's root toward the aimed direction, by easing or by setting the rotation outright.
 */
#include "game/creature/limbs/SmoothRotation.h"

namespace game {

void SmoothRotation::Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold)
{
    // The look starts from the root's present forward.
    _look.Initialize(_wiring.rootToRotate->Forward(), minLookLerpSpeed, maxLookLerpSpeed, lookLerpThreshold);
    IsForce = true;
}

void SmoothRotation::UpdateDirection(LimbTurn turn)
{
    // IsForce wins over an eased request, so the hard look multiplier matters only while IsForce
    // is off.
    if (turn == LimbTurn::AtOnce || IsForce)
        _wiring.rootToRotate->SetRotation(_look.Target());
    else
        _look.Turn(*_wiring.rootToRotate, IsHardLookDirection ? _wiring.lookHardLerpMultiplier : 1);
}

} // namespace game
