/*
 * Moves the host object towards its target from a coroutine. Init must come before EnableFollow,
 * because it supplies the runner that starts the loop; the snap and the loop both take their goal
 * from DesiredPosition.
 */
#include "game/services/TargetFollower.h"

#include "engine/core/Time.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

using engine::Vector3;

void TargetFollower::Init(engine::GameObject* target, Vector3 offset)
{
    _target = target;
    _offset = offset;
    _coroutineRunner = Service<ICoroutineRunnerService>();
}

void TargetFollower::EnableFollow(bool isEnabled)
{
    // Stopping first keeps a repeated enable from leaving two loops moving the host.
    _followCoroutine.Stop();
    if (!isEnabled)
        return;
    Host().SetPosition(DesiredPosition());
    _followCoroutine = _coroutineRunner->StartCoroutine(Follow());
}

Vector3 TargetFollower::DesiredPosition() const
{
    if (!_target)
        return engine::Vec::Zero;
    // An axis that is switched off keeps the host's own coordinate, so the interpolation leaves it
    // unchanged.
    const Vector3 own = Host().Position();
    const Vector3 followed = _target->Position() + _offset;
    return {_wiring.shouldFollowX ? followed.x : own.x, _wiring.shouldFollowY ? followed.y : own.y,
            _wiring.shouldFollowZ ? followed.z : own.z};
}

engine::Routine TargetFollower::Follow()
{
    for (;;) {
        Host().SetPosition(
            engine::Lerp(Host().Position(), DesiredPosition(), _wiring.smoothSpeed * engine::Time::DeltaTime()));
        co_await engine::NextFrame();
    }
}

} // namespace game
