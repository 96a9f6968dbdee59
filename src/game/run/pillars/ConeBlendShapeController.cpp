/*
 * Runs a blend shape's weight from the start value towards the finish value, one step a frame, and
 * then calls back.
 */
#include "game/run/pillars/ConeBlendShapeController.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace game {

void ConeBlendShapeController::StartBlendShapeAnimation(engine::Action onComplete)
{
    // The stopped morph's callback is dropped with it.
    _animation.Stop();
    _animation = StartCoroutine(Animate(std::move(onComplete)));
}

engine::Routine ConeBlendShapeController::Animate(engine::Action onComplete)
{
    for (float t = 0; t <= 1; t += engine::Time::DeltaTime() * _wiring.speed) {
        const float weight = engine::Lerp(_wiring.startValue, _wiring.finishValue, t);
        // Weights are cut to whole numbers: from 0 to 100, a t of 0.256 gives 25.
        _wiring.skinnedMesh->SetBlendShapeWeight(_wiring.blendShapeIndex, std::trunc(weight));
        co_await engine::NextFrame();
    }
    if (onComplete)
        onComplete();
}

} // namespace game
