/*
 * Moves the object after its targets, then records its pose as the state that extensions may
 * alter. Damping works on _followedPoint, apart from the offset.
 */
#include "engine/camera/VirtualCamera.h"

namespace engine {

namespace {

/// The share of a gap that is left after the damping time.
constexpr float DAMPED_REMAINDER = 0.01f;

std::uint64_t lastEnableOrder = 0;

} // namespace

void VirtualCamera::SetFollow(GameObject* target)
{
    // Setting the same target again keeps the damped point, so the motion goes on smoothly.
    if (target != _wiring.follow.Get())
        _followedPoint.reset();
    _wiring.follow = target;
}

void VirtualCamera::OnEnable()
{
    Join();
    _enableOrder = ++lastEnableOrder;
    _followedPoint.reset();
}

void VirtualCamera::UpdateState(float seconds)
{
    if (const GameObject* target = _wiring.follow) {
        Vector3 point = target->Position() * _wiring.followWeight;
        // With a damping of 2 seconds, a 1 second step leaves 0.1 of the gap and a second one
        // 0.01, however the time is divided. Without an earlier point the camera jumps.
        for (int axis = 0; axis < 3 && _followedPoint; ++axis)
            if (const float damping = _wiring.damping[axis]; damping > 0)
                point[axis] = Lerp(point[axis], (*_followedPoint)[axis], std::pow(DAMPED_REMAINDER, seconds / damping));
        _followedPoint = point;
        Host().SetPosition(point + _wiring.followOffset);
    }
    if (const GameObject* target = _wiring.lookAt)
        Host().LookAt(target->Position() + _wiring.lookAtOffset);

    _state = {Host().Position(), Host().Rotation(), _wiring.fieldOfView};
    for (Component* component : Host().Components())
        if (auto* extension = dynamic_cast<CameraExtension*>(component); extension && extension->IsEnabled())
            extension->PostProcess(_state);
}

} // namespace engine
