#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Counts game time on the shared routine runner, so that it also runs while its object is hidden.
class Timer final : public engine::Component {
public:
    engine::Event<float> OnProgressChanged;
    /// One frame after the progress has reached 1; for a target of 0, inside Enable.
    engine::Event<> OnCompleted;

    void Enable(float targetTime);
    void Disable() { _routine.Stop(); }
    void Reset() { Enable(_targetTime); }
    float Progress() const { return _currentTime / _targetTime; }

private:
    engine::Routine Run();

    float _targetTime = 0;
    float _currentTime = 0;
    engine::RoutineHandle _routine;
};

} // namespace game
