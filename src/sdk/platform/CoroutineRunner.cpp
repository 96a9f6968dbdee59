/*
 * Starts engine routines that call a method after a delay or once a condition holds. Run passes
 * itself as the host, on which StartCoroutineWithDelay starts CallMethodWithDelay.
 */
#include "sdk/platform/CoroutineRunner.h"

#include "engine/core/Time.h"

namespace sdk {

engine::RoutineHandle CoroutineRunner::Run(float delay, engine::Action method)
{
    return EngineRoutinesUtility::StartCoroutineWithDelay(*this, delay, std::move(method));
}

engine::RoutineHandle EngineRoutinesUtility::StartCoroutineWithDelay(engine::Component& host, float delay,
                                                                     engine::Action method)
{
    return host.StartCoroutine(CallMethodWithDelay(delay, std::move(method)));
}

engine::Routine EngineRoutinesUtility::CallMethodWithDelay(float delay, engine::Action method)
{
    co_await engine::RealSeconds(delay);
    if (method)
        method();
}

engine::Routine EngineRoutinesUtility::WaitWhile(std::function<bool()> condition, float timeout,
                                                 engine::Action onCompleted)
{
    // With a timeout of 5 begun at 100, the wait ends by 105 at the first check; `onCompleted`
    // runs either way and isn't told which.
    const double deadline = engine::Time::UnscaledNow() + timeout;
    // The captured references outlast the suspension because `condition` and `deadline` live in
    // the coroutine's frame.
    co_await engine::Until([&] { return condition() || engine::Time::UnscaledNow() >= deadline; });
    if (onCompleted)
        onCompleted();
}

} // namespace sdk
