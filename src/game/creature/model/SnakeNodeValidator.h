#pragma once

#include "game/creature/model/Node.h"

#include <span>

namespace game {

/// Checks for values that are not finite numbers.
class SnakeNodeValidator {
public:
    static bool IsValidVector(engine::Vector3 vector) { return engine::IsFinite(vector); }
    static bool IsValidFloatValue(float value) { return std::isfinite(value); }
    // Both throw std::invalid_argument for the first value that is not.
    static void ValidateNodes(const NodeList& nodes);
    static void ValidateVertices(std::span<const engine::Vector3> vertices);
};

} // namespace game
