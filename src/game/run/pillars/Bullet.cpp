/*
 * Flies a pooled bullet with coroutines that share one progress value, _time. Init and the
 * bifurcation parameters only store values, and Throw resets the progress and starts both the
 * flight and the countdown to deactivation. Deactivation is the common end: it stops the routines
 * and the tween, and shows the explosion.
 */
#include "game/run/pillars/Bullet.h"

#include "engine/core/Time.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/LinkService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"

namespace game {

using engine::Axis;
using engine::Tween;
using engine::Vector3;

void Bullet::OnCreate()
{
    _vfxService = Service<VfxService>();
}

void Bullet::OnDisable()
{
    // A bullet that is being pooled for the first time, or destroyed in mid-air, has hit nothing.
    if (std::exchange(_isFlying, false) && !Host().IsActiveSelf())
        _vfxService->SpawnEffectToPosition(Constants::Effects::BULLET_EXPLOSION, Host().Position()).Play();
    StopAllCoroutines();
    _moveSequence.Kill();
}

void Bullet::Init(int damage, Vector3 offset, Vector3 finalScale)
{
    _damage = float(damage);
    _offset = offset;
    _finalScale = finalScale;
}

void Bullet::SetBifurcationParameters(Vector3 position, float moveTime)
{
    _destinationPosition = position;
    _bifurcationMoveTime = moveTime;
}

void Bullet::Throw()
{
    _isFlying = true;
    _time = 0;
    Host().SetRotation({});
    SpawnTrail();
    StartCoroutine(DisposeRoutine());
    StartCoroutine(ThrowRoutine());
}

// Call it after Throw: until then _time holds the last flight's value, and a reused bullet would
// turn aside at once.
void Bullet::StartBifurcation()
{
    _bifurcationRoutine.Stop();
    _bifurcationRoutine = StartCoroutine(BifurcationRoutine());
}

void Bullet::SpawnTrail()
{
    Vfx& trail = _vfxService->SpawnEffectToPosition(Constants::Effects::BULLET_TRAIL, Host().Position());
    trail.SetParentConstraint(Host()).Play();
    LinkService::SetLink(Host(), trail.Host(), LinkBehaviour::DisableOnDisable);
}

engine::Routine Bullet::DisposeRoutine()
{
    // At the default speed of 20 the arc takes 0.05 of this one second, which leaves about 19
    // units of straight flight.
    co_await engine::Seconds(_wiring.disposeTime);
    Host().SetActive(false);
}

engine::Routine Bullet::ThrowRoutine()
{
    const Vector3 start = Host().Position();
    for (;;) {
        const float step = engine::Time::DeltaTime() * _wiring.speed;
        _time += step;
        Vector3 position = Host().Position() + engine::Vec::Forward * step;
        // During the arc the position is worked out from the start point, and the curve replaces
        // the height outright. Afterwards each step adds to the current position, which leaves x
        // and y free for the bifurcation tween.
        if (_time <= 1) {
            position = start + _offset * _time;
            position.y = _wiring.parabolicTrajectory.Evaluate(_time);
        }
        Host().SetPosition(position);
        if (_time < 1)
            Host().SetLocalScale(_time * _finalScale.x);
        co_await engine::NextFrame();
    }
}

engine::Routine Bullet::BifurcationRoutine()
{
    co_await engine::Until([this] { return _time >= 1; });
    // The offset counts from where the bullet is when its arc ends, not from where it was thrown.
    const Vector3 to = Host().Position() + _destinationPosition;
    _moveSequence.Kill();
    _moveSequence = engine::Sequence(this)
                        .Append(Tween::Move(Host(), Axis::X, to.x, _bifurcationMoveTime))
                        .Join(Tween::Move(Host(), Axis::Y, to.y, _bifurcationMoveTime));
}

} // namespace game
