/*
 * Tests a box ahead of the creature for colliders on the wired layers.
 */
#include "game/creature/sensors/SnakeFoodTrigger.h"

#include "engine/physics/Physics.h"

namespace game {

bool SnakeFoodTrigger::IsFoodAhead() const
{
    return Overlaps(engine::Vec::Forward, Host().Rotation());
}

bool SnakeFoodTrigger::Overlaps(engine::Vector3 forward, engine::Quaternion rotation) const
{
    std::array<engine::Collider*, 2> food{};
    // OverlapBox takes half extents, so the default box of 2, 1, 2 reaches 1, 0.5 and 1 from its
    // centre.
    return engine::Physics::OverlapBox(Position + forward * _wiring.detectionDistance, _wiring.overlapBox / 2.0f,
                                       rotation, _wiring.layerMask, food) != 0;
}

} // namespace game
