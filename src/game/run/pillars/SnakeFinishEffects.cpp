/*
 * Sends bulges through the creature's body from a coroutine, one every DelayBetweenShots seconds.
 * Speed and distance are worked out from the level anew for each bulge, so a level change during
 * the wave shows in the later ones. The model, level and config are held by reference and must
 * outlive the running routine.
 */
#include "game/run/pillars/SnakeFinishEffects.h"

#include "game/common/MathHelper.h"
#include "game/config/SecondFinishConfig.h"
#include "game/creature/CreatureLevel.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/hub/ICoroutineRunnerService.h"

namespace game {

namespace {
constexpr float BULGE_SCALE = 0.3f;
}

SnakeFinishEffects::SnakeFinishEffects(CreatureModel& model, const CreatureLevel& level,
                                       ICoroutineRunnerService& coroutineRunner, const SecondFinishConfig& config)
    : _coroutineRunner(coroutineRunner), _model(model), _level(level), _config(config)
{}

void SnakeFinishEffects::StartReversedProjectilesEffects()
{
    // Ends a wave still under way, so that two don't overlap.
    StopReversedProjectilesEffects();
    _waveRoutine = _coroutineRunner->StartCoroutine(WaveRoutine());
}

float SnakeFinishEffects::GetEffectTimeGoingThroughSnake() const
{
    // With a distance of 2 and a speed of 4 this gives (1 + 1) / 4 = 0.5 seconds. The speed must
    // not be 0.
    return (EffectDistance() * 0.5f + 1) / RelativeSpeed();
}

float SnakeFinishEffects::EffectDistance() const
{
    return MathHelper::Remap(float(_config.MinLevel), float(_config.MaxLevel), _config.EffectDistanceMax,
                             _config.EffectDistanceMin, float(_level.CurrentSnakeLevel() - 1));
}

float SnakeFinishEffects::RelativeSpeed() const
{
    return MathHelper::Remap(float(_config.MinLevel), float(_config.MaxLevel), _config.MaxSpeed, _config.MinSpeed,
                             float(_level.CurrentSnakeLevel()));
}

engine::Routine SnakeFinishEffects::WaveRoutine()
{
    // The count is fixed when the loop starts: level 5 gives 3 bulges, level 2 or lower gives
    // none.
    for (int left = _level.CurrentSnakeLevel() - 2; left > 0; --left) {
        _model.AddNodesScaleEffect(
            std::make_shared<ReversedNodeScaleEffect>(RelativeSpeed(), BULGE_SCALE, EffectDistance()));
        co_await engine::Seconds(_config.DelayBetweenShots);
    }
}

} // namespace game
