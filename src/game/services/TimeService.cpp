/*
 * Changes the global time scale gradually from one coroutine. Both public setters go through
 * StartTransition, which replaces the running transition, so only one at a time writes the scale.
 */
#include "game/services/TimeService.h"

#include "engine/core/Time.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::Time;

TimeService::TimeService(ICoroutineRunnerService& coroutineRunner, ResourcesService& resourcesService)
    : _coroutineRunner(coroutineRunner), _resourcesService(resourcesService)
{}

void TimeService::Dispose()
{
    Time::SetScale(1);
    _timeScaleCoroutine.Stop();
}

void TimeService::SetDefaultTimeScale(float transitionDuration, engine::Action onComplete)
{
    StartTransition(1, transitionDuration, std::move(onComplete));
}

void TimeService::SetSlowMotion(float transitionDuration)
{
    StartTransition(_resourcesService.GetGameConfig().TimeConfig.SlowMotionTimeScale, transitionDuration, {});
}

void TimeService::StartTransition(float target, float rate, engine::Action onComplete)
{
    // NaN marks an omitted rate; it equals nothing, itself included, hence isnan instead of a
    // comparison.
    if (std::isnan(rate))
        rate = _resourcesService.GetGameConfig().TimeConfig.SlowMotionTransitionSpeed;
    _coroutineRunner.CustomStopCoroutine(_timeScaleCoroutine);
    _timeScaleCoroutine = _coroutineRunner.StartCoroutine(Transition(target, rate, std::move(onComplete)));
}

engine::Routine TimeService::Transition(float target, float rate, engine::Action onComplete)
{
    const float start = Time::Scale();
    // Unscaled time keeps the pace independent of the scale being changed: a rate of 2 takes t
    // from 0 to 1 in half a real second.
    for (float t = 0; t <= 1; t += Time::UnscaledDeltaTime() * rate) {
        Time::SetScale(engine::Lerp(start, target, t));
        co_await engine::EndOfFrame();
    }
    // The last step usually carries t past 1 before the exact target has been set.
    Time::SetScale(target);
    if (onComplete)
        onComplete();
}

} // namespace game
