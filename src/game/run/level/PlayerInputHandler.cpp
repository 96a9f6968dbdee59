/*
 * Passes the input vector through the creature's movement to get this frame's step, and reports
 * whether there is one.
 */
#include "game/run/level/PlayerInputHandler.h"

#include "engine/core/Time.h"
#include "game/common/Extensions.h"
#include "game/creature/movement/CreatureMovement.h"
#include "game/services/IInputService.h"

namespace game {

PlayerInputHandler::PlayerInputHandler(CreatureMovement& movement, IInputService& inputService)
    : _movement(movement), _inputService(inputService)
{}

bool PlayerInputHandler::HandleInput(engine::Vector3& movement)
{
    // While inactive the input is not read at all, so its smoothing stands still and the result is
    // false.
    movement = _isActive ? _movement.GetMovementVector(engine::Time::DeltaTime(), ReadInput()) : engine::Vec::Zero;
    return engine::SqrLength(movement) != 0;
}

engine::Vector3 PlayerInputHandler::ReadInput()
{
    return _inputService->InputVector();
}

engine::Vector3 PlayerNonStopInputHandler::ReadInput()
{
    // Only the forward part is replaced: a steering of (0.3, 0, 0) becomes (0.3, 0, 1).
    return VectorExtensions::SetZ(PlayerInputHandler::ReadInput(), 1);
}

} // namespace game
