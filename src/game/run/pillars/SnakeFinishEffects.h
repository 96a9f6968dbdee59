#pragma once

#include "engine/scene/Routine.h"

namespace game {

class CreatureLevel;
class CreatureModel;
class ICoroutineRunnerService;
struct SecondFinishConfig;

/// The bulges that carry the next bullets from the tail to the mouth.
class SnakeFinishEffects : public engine::Object {
public:
    SnakeFinishEffects(CreatureModel& model, const CreatureLevel& level, ICoroutineRunnerService& coroutineRunner,
                       const SecondFinishConfig& config);

    void StartReversedProjectilesEffects();
    void StopReversedProjectilesEffects() { _waveRoutine.Stop(); }
    /// In seconds, at the present level.
    float GetEffectTimeGoingThroughSnake() const;

private:
    float EffectDistance() const;
    float RelativeSpeed() const;
    engine::Routine WaveRoutine();

    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    CreatureModel& _model;
    const CreatureLevel& _level;
    const SecondFinishConfig& _config;
    engine::RoutineHandle _waveRoutine;
};

} // namespace game
