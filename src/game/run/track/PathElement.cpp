/*
 * Builds a new PathSnakeMovement over the wired way points for each call.
 */
#include "game/run/track/PathElement.h"

#include "game/creature/movement/PathSnakeMovement.h"

namespace game {

std::shared_ptr<ISnakeMovement> PathElement::GetMovement() const
{
    return std::make_shared<PathSnakeMovement>(_wiring.points);
}

} // namespace game
