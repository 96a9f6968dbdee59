/*
 * Gives advertising balloons their flight between two points and their way of being put away, and
 * tells the ad layer when the application pauses or resumes.
 */
#include "game/run/balloons/AnzuBalloonBase.h"

#include "engine/tween/Tween.h"
#include "game/services/TargetFollower.h"
#include "vendors/InLevelAds.h"

namespace game {

using engine::Tween;

void AnzuBalloonBase::FromToAnimation(engine::Vector3 start, engine::Vector3 end, float duration,
                                      engine::Action onComplete)
{
    const Tween flight = Tween::LocalMove(Host(), end, duration).From(start).SetEase(engine::Ease::InSine);
    if (onComplete)
        flight.OnComplete(this, std::move(onComplete));
}

// Following and flights are stopped explicitly, so that neither goes on moving the balloon after
// it is put away.
void AnzuBalloonBase::PutAway()
{
    _parts.targetFollower->EnableFollow(false);
    Tween::KillAll(Host());
    Host().SetActive(false);
}

void AnzuBalloonBase::OnApplicationPause(bool isPaused)
{
    vendors::InLevelAds().SetPaused(isPaused);
}

} // namespace game
