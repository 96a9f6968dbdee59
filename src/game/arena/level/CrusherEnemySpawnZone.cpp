/*
 * Lays out the places of the two zone shapes from the center and size of the collider on the same
 * object.
 */
#include "game/arena/level/CrusherEnemySpawnZone.h"

#include "engine/physics/Collider.h"
#include "game/arena/level/PlaceLayouts.h"

#include <numeric>

namespace game {

std::vector<engine::Vector3> CrusherEnemySpawnZoneBox::LayOutPlaces() const
{
    const auto& box = Host().RequireComponent<engine::BoxCollider>();
    return GridPlaces(box.Center(), box.Size(), _rowCount, _lineCount);
}

// Adds up the rings: 6 and 12 places make 18, and an empty list gives 0.
int CrusherEnemySpawnZoneRound::MaxCount() const
{
    return std::reduce(_enemiesCount.begin(), _enemiesCount.end());
}

std::vector<engine::Vector3> CrusherEnemySpawnZoneRound::LayOutPlaces() const
{
    const auto& sphere = Host().RequireComponent<engine::SphereCollider>();
    return RingPlaces(sphere.Center(), sphere.Radius(), _enemiesCount);
}

} // namespace game
