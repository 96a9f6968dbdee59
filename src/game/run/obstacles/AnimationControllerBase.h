#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class ICoroutineRunnerService;

/// An obstacle's endless animation, which begins a while after it is started and stops with its component.
class AnimationControllerBase : public engine::Component {
public:
    virtual void StartAnimation();
    virtual void StopAnimation();
    /// For authoring: begins anew at once.
    void RefreshTween();

protected:
    explicit AnimationControllerBase(float animationStartDelay) : _animationStartDelay(animationStartDelay) {}

    /// Fills in one loop.
    virtual void BuildLoop(engine::Sequence loop) const = 0;

private:
    void OnCreate() override;
    void OnDestroy() override { StopAnimation(); }
    engine::Routine StartAfterDelay();

    float _animationStartDelay;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    engine::RoutineHandle _routine;
    engine::Sequence _sequence;
};

} // namespace game
