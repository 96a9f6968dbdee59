#pragma once

// Where stickmen stand in a container: flat patterns in the container's own space, at height 0.

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace game {

/// A grid from edge to edge of a box, line by line along z. A single row or line lies in the middle.
std::vector<engine::Vector3> GridPlaces(engine::Vector3 center, engine::Vector3 size, int rowCount, int lineCount);
/// Evenly over an arc of `angle` degrees that is centred on the back direction.
std::vector<engine::Vector3> ArcPlaces(engine::Vector3 center, float radius, int count, float angle);
/// Evenly spaced rings, the last of them at `radius`.
std::vector<engine::Vector3> RingPlaces(engine::Vector3 center, float radius, std::span<const int> counts);

} // namespace game
