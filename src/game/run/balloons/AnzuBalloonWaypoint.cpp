/*
 * Passes calls on to the one balloon it may hold, and gives it its flights: down to the resting
 * place, or up and out. The balloon starts inactive, is enabled before the drop, and is disabled
 * by the callback of the exit flight; the forced calls skip that flight.
 */
#include "game/run/balloons/AnzuBalloonWaypoint.h"

#include "game/run/balloons/AnzuBalloonControllerOnFinish.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float EXIT_HEIGHT = 10;
} // namespace

void AnzuBalloonWaypoint::OnCreate()
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish)
        balloon->Host().SetActive(false);
}

void AnzuBalloonWaypoint::TryActivateBalloon(LevelFinishController& /*levelFinishController*/)
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish) {
        balloon->EnableSimpleBalloon();
        const Vector3 rest = balloon->Host().LocalPosition();
        // With the default height of 8, a balloon that rests at a local height of 2 flies from 10
        // to 2.
        balloon->FromToAnimation(rest + engine::Vec::Up * _wiring.height, rest, FLIGHT_SECONDS);
    }
}

void AnzuBalloonWaypoint::TryDeactivateBalloon()
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish) {
        const Vector3 position = balloon->Host().LocalPosition();
        // Starts from the current position, so a balloon that has left its resting place flies off
        // from where it is.
        balloon->FromToAnimation(position, position + engine::Vec::Up * EXIT_HEIGHT, FLIGHT_SECONDS,
                                 [balloon] { balloon->Disable(); });
    }
}

void AnzuBalloonWaypoint::TryForceDisableBalloon()
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish)
        balloon->Disable();
}

void AnzuBalloonWaypoint::TrySetBalloonOnFinishFollowCamera()
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish)
        balloon->StartFollowCamera();
}

void AnzuBalloonWaypoint::TryForceResetBalloon()
{
    if (AnzuBalloonControllerOnFinish* balloon = _wiring.anzuBalloonControllerOnFinish)
        balloon->Reset();
}

} // namespace game
