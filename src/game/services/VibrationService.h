#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "game/common/Enums.h"
#include "game/hub/IService.h"

#include <map>

namespace game {

class ICoroutineRunnerService;
class ResourcesService;

/// Plays each place's haptic, no more often than its configuration allows, unless the player has switched them off.
class VibrationService : public engine::Object, public IService {
public:
    VibrationService(ResourcesService& resourcesService, ICoroutineRunnerService& coroutineRunner);

    void Init() override;

    void Vibrate(VibrationPlaceType place);
    /// Asks once per step for `duration` scaled seconds, in place of any earlier such request.
    void ContinuousVibrate(VibrationPlaceType place, float duration);

private:
    engine::Routine VibrateFor(VibrationPlaceType place, float duration);

    ResourcesService& _resourcesService;
    ICoroutineRunnerService& _coroutineRunner;
    std::map<VibrationPlaceType, engine::Clock::UtcTime> _lastCallTimeByType;
    engine::RoutineHandle _continuousVibrationCoroutine;
};

} // namespace game
