/*
 * Passes the creature's state on to the head's animator, hat mounter and eased look. Looking takes
 * two steps: SetLookDirection stores a target, and the component's update then turns the head
 * toward it. Until Initialize has run, the look's speeds and threshold are 0.
 */
#include "game/creature/view/CreatureHead.h"

#include "engine/animation/Animator.h"
#include "game/creature/view/HatMounter.h"

namespace game {

namespace {

constexpr float LOOK_HARD_LERP_MULTIPLIER = 2;

// These have to match the parameter names in the head's animator.
constexpr char START_FAIL_TRIGGER[] = "StartFail";
constexpr char SHOULD_OPEN_MOUTH[] = "IsShouldOpenMouth";
constexpr char IS_IDLE[] = "IsIdle";
constexpr char IS_SCOWLING[] = "IsScowling";

} // namespace

void CreatureHead::Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold)
{
    _look.Initialize(Host().Forward(), minLookLerpSpeed, maxLookLerpSpeed, lookLerpThreshold);
}

void CreatureHead::UpdateLookDirection()
{
    _look.Turn(Host(), _isHardLookDirection ? LOOK_HARD_LERP_MULTIPLIER : 1);
}

void CreatureHead::SetRunAnimation(bool isRunning)
{
    // The animator holds the opposite flag, so running clears idle.
    _wiring.animator->SetBool(IS_IDLE, !isRunning);
}

void CreatureHead::OpenMouth()
{
    _wiring.animator->SetBool(SHOULD_OPEN_MOUTH, true);
}

void CreatureHead::CloseMouth()
{
    _wiring.animator->SetBool(SHOULD_OPEN_MOUTH, false);
}

void CreatureHead::SetScowling(bool isScowling)
{
    _wiring.animator->SetBool(IS_SCOWLING, isScowling);
}

void CreatureHead::StartFail()
{
    _wiring.animator->SetTrigger(START_FAIL_TRIGGER);
}

void CreatureHead::MountHat(const engine::Template& hat, HatType hatType)
{
    _wiring.hatMounter->MountHat(hat, hatType);
}

void CreatureHead::UnmountHat()
{
    _wiring.hatMounter->UnmountHat();
}

} // namespace game
