/*
 * Builds the loop that the base class repeats: a rest, the way out, a rest and the way back.
 * Without an object to move, the loop stays empty.
 */
#include "game/run/obstacles/ObstacleMoveController.h"

namespace game {

void ObstacleMoveController::BuildLoop(engine::Sequence loop) const
{
    if (!_wiring.gameObjectToMove)
        return;
    loop.AppendInterval(_wiring.startDelay)
        .Append(Leg(0).From(_wiring.pointsToMove[0]))
        .AppendInterval(_wiring.endDelay)
        .Append(Leg(1));
}

/// Leg 0 goes to the second point, and leg 1 back.
engine::Tween ObstacleMoveController::Leg(std::size_t index) const
{
    const engine::Tween move =
        engine::Tween::LocalMove(*_wiring.gameObjectToMove, _wiring.pointsToMove[1 - index], _wiring.moveDuration);
    // Separate eases need two entries in the chosen list, as at() throws beyond its end; the
    // default list has one.
    const std::size_t ease = _wiring.shouldUseDifferentEasesForTween ? index : 0;
    return _wiring.shouldUseCustomEase ? move.SetEase(_wiring.customEases.at(ease))
                                       : move.SetEase(_wiring.eases.at(ease));
}

} // namespace game
