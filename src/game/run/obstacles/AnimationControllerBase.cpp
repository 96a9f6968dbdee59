/*
 * Runs a subclass's loop: StartAnimation starts a coroutine that waits for the delay and calls
 * RefreshTween, which has BuildLoop fill a new sequence and repeats it endlessly. Without a
 * coroutine runner, StartAnimation does nothing.
 */
#include "game/run/obstacles/AnimationControllerBase.h"

#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void AnimationControllerBase::OnCreate()
{
    _coroutineRunner = TryService<ICoroutineRunnerService>();
}

void AnimationControllerBase::StartAnimation()
{
    if (_coroutineRunner)
        _routine = _coroutineRunner->StartCoroutine(StartAfterDelay());
}

void AnimationControllerBase::StopAnimation()
{
    _sequence.Complete();
    _routine.Stop();
}

void AnimationControllerBase::RefreshTween()
{
    // The old loop goes first, or both would drive the object.
    _sequence.Kill();
    _sequence = engine::Sequence(this);
    BuildLoop(_sequence);
    _sequence.SetLoops(engine::Tween::ENDLESS);
}

engine::Routine AnimationControllerBase::StartAfterDelay()
{
    co_await engine::Seconds(_animationStartDelay);
    RefreshTween();
}

} // namespace game
