/*
 * Passes the limb's state to the animator as two independent flags, so idle and slipping can both
 * be set at once.
 */
#include "game/creature/limbs/LimbAnimationController.h"

#include "engine/animation/Animator.h"

namespace game {

void LimbAnimationController::SetIdle(bool isIdle)
{
    if (_wiring.animator)
        _wiring.animator->SetBool("IsIdle", isIdle);
}

void LimbAnimationController::SetSlipping(bool isSlipping)
{
    if (_wiring.animator)
        _wiring.animator->SetBool("IsSlipping", isSlipping);
}

void LimbAnimationController::Dispose()
{
    // The flags keep their values, and nothing here enables the animator again.
    if (_wiring.animator)
        _wiring.animator->SetEnabled(false);
}

} // namespace game
