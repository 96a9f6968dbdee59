#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"

#include <memory>

namespace game {

struct CreatureMovementConfig;

enum class SnakeMovementPriorityType { None, Low, Medium, High, Critical };

/// Produces a creature's steps: its steering, or a modifier that takes over for a while.
class ISnakeMovement : public engine::Object {
public:
    /// The work is done. Whoever installed a modifier listens, and removes it.
    engine::Event<> OnComplete;
    /// Set when the movement is installed.
    std::shared_ptr<const CreatureMovementConfig> Config;
    /// Where the creature stands; set before each step.
    engine::Vector3 Position;

    virtual SnakeMovementPriorityType Priority() const = 0;
    /// The displacement for this step. `input.x` steers, in screen widths, and `input.z` drives forward.
    virtual engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) = 0;
    /// Another modifier has displaced this one.
    virtual void Dispose() {}
};

} // namespace game
