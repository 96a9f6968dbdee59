/*
 * Advances a clock once per frame from a routine and announces its progress until the target is
 * reached.
 */
#include "game/ui/widgets/Timer.h"

#include "engine/core/Time.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void Timer::Enable(float targetTime)
{
    Disable();
    _targetTime = targetTime;
    _currentTime = 0;
    _routine = Service<ICoroutineRunnerService>().StartCoroutine(Run());
}

engine::Routine Timer::Run()
{
    while (_targetTime > _currentTime) {
        // The clamp makes the last progress exactly 1.
        _currentTime = engine::Clamp(_currentTime + engine::Time::DeltaTime(), 0, _targetTime);
        OnProgressChanged.Raise(Progress());
        co_await engine::NextFrame();
    }
    // Cleared before the event, so that a handler which restarts the timer keeps its new handle.
    _routine = {};
    OnCompleted.Raise();
}

} // namespace game
