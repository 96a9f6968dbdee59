/*
 * Whenever the ad texture starts to play, compares its width scale with the one recorded at
 * creation and sizes the target to suit.
 */
#include "game/run/balloons/BalloonResizer.h"

#include "vendors/AdTexture.h"

namespace game {

void BalloonResizer::OnCreate()
{
    _initTextureScale = _wiring.animatedTexture->Host().LocalScale();
    _initTargetObjectScale = _wiring.targetObject->LocalScale();
}

void BalloonResizer::Enable()
{
    _subscriptions.Add(
        _wiring.animatedTexture->OnPlaybackStarted.Subscribe(this, &BalloonResizer::OnPlaybackStarted_Handler));
}

void BalloonResizer::Disable()
{
    _subscriptions.Clear();
    _wiring.targetObject->SetLocalScale(_initTargetObjectScale);
}

void BalloonResizer::OnPlaybackStarted_Handler()
{
    const float ratio = _wiring.animatedTexture->Host().LocalScale().x / _initTextureScale.x;
    // A ratio of 0.7 gives 1.3 times the recorded size. Scaling the recorded size keeps repeated
    // playbacks from adding up.
    _wiring.targetObject->SetLocalScale(_initTargetObjectScale * (ratio < 1 ? 2 - ratio : 1));
}

} // namespace game
