/*
 * Runs the mark through tweens that share one handle: Show rises from the hidden height and ends
 * in Idle, which bobs without end. A move sinks the mark first, shifts the host's z while it is
 * down, and then goes through Show again.
 */
#include "game/run/pillars/HighScoreMarkController.h"

namespace game {

void HighScoreMarkController::MoveToAnotherSegment(engine::Vector3 position)
{
    // Completing the rise starts the bobbing, which has to go too.
    _startAnimation.Complete();
    _startAnimation.Kill();

    _startAnimation = MoveToHeight(HiddenHeight(), _wiring.showDuration, _wiring.showEase).From(Host().Position().y);
    _startAnimation.OnComplete(this, [this, z = position.z] {
        Host().SetPosition({Host().Position().x, Host().Position().y, z});
        Show();
    });
}

void HighScoreMarkController::Show()
{
    _startAnimation = MoveToHeight(_spawnPosition.y, _wiring.showDuration, _wiring.showEase).From(HiddenHeight());
    _startAnimation.OnComplete(this, [this] { Idle(); });
}

void HighScoreMarkController::Idle()
{
    _startAnimation = MoveToHeight(_wiring.idleOffsetY, _wiring.idleDuration, _wiring.idleEase)
                          .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo);
}

engine::Tween HighScoreMarkController::MoveToHeight(float height, float duration, engine::Ease ease) const
{
    // Disabling the host kills whichever tween is running, and OnEnable starts the chain afresh
    // with Show.
    return engine::Tween::LocalMove(*_wiring.rootToAnimate, engine::Axis::Y, height, duration)
        .SetEase(ease)
        .SetLink(Host(), engine::Link::KillOnDisable);
}

} // namespace game
