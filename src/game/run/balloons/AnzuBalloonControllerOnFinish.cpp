/*
 * Keeps a balloon turned towards the main camera on each update while it is enabled. Once
 * following is switched on, it also glides to a spot in front of that camera.
 */
#include "game/run/balloons/AnzuBalloonControllerOnFinish.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace game {

using engine::Vector3;

void AnzuBalloonControllerOnFinish::EnableSimpleBalloon()
{
    // The exchange returns the old flag as it sets the new one, so a repeated call leaves the
    // target and the animator alone.
    if (std::exchange(_isBalloonEnabled, true))
        return;
    Host().SetActive(true);
    _target = engine::Ref(engine::Camera::Main())->Host();
    _parts.animator->SetSpeed(1);
}

void AnzuBalloonControllerOnFinish::StartFollowCamera()
{
    _isFollowCamera = true;
    _parts.animator->SetSpeed(0);
}

void AnzuBalloonControllerOnFinish::Disable()
{
    _isBalloonEnabled = false;
    PutAway();
}

void AnzuBalloonControllerOnFinish::OnUpdate()
{
    if (!_isBalloonEnabled || !_target)
        return;
    if (_isFollowCamera) {
        const Vector3 place = _target->Position() + _target->Forward() * _wiring.distanceFromCamera +
                              _wiring.offsetOnScreen + engine::Vec::Up * _wiring.heightOffset;
        // Covers a share of the gap that is left: at speed 5 and a frame of 0.02 s, a tenth.
        Host().SetPosition(engine::Lerp(Host().Position(), place, engine::Time::DeltaTime() * _wiring.moveSpeed));
    }
    // The picture is on the balloon's back, and hangs upright.
    Host().LookAt(_target->Position());
    Host().Rotate({0, 180, 0});
    const Vector3 angles = Host().EulerAngles();
    Host().SetEulerAngles({0, angles.y, angles.z});
}

} // namespace game
