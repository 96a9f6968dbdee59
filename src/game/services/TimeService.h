#pragma once

#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

#include <limits>

namespace game {

class ICoroutineRunnerService;
class ResourcesService;

/// Slow motion. Despite its name, `transitionDuration` is a rate: a transition takes its inverse in real seconds.
class ITimeService : public IService {
public:
    static constexpr float CONFIGURED_RATE = std::numeric_limits<float>::quiet_NaN();

    /// `onComplete` is dropped when another transition takes over.
    virtual void SetDefaultTimeScale(float transitionDuration = CONFIGURED_RATE, engine::Action onComplete = {}) = 0;
    virtual void SetSlowMotion(float transitionDuration = CONFIGURED_RATE) = 0;
};

class TimeService : public engine::Object, public ITimeService {
public:
    TimeService(ICoroutineRunnerService& coroutineRunner, ResourcesService& resourcesService);

    void Dispose() override;
    void SetDefaultTimeScale(float transitionDuration, engine::Action onComplete) override;
    void SetSlowMotion(float transitionDuration) override;

private:
    void StartTransition(float target, float rate, engine::Action onComplete);
    engine::Routine Transition(float target, float rate, engine::Action onComplete);

    ICoroutineRunnerService& _coroutineRunner;
    ResourcesService& _resourcesService;
    engine::RoutineHandle _timeScaleCoroutine;
};

} // namespace game
