#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"

#include <memory>

namespace game {

struct CreatureMovementConfig;

enum class SnakeMovementPriorityType { None, Low, Medium, High, Critical };

/// What a movement is, for those who react when the creature's movement changes.
enum class SnakeMovementKind { Steering, Push, BackwardPush, Suction, Pipe, Path, FinishRotation };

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
    virtual SnakeMovementKind Kind() const = 0;
    /// Steering or a push, which keep the creature on the ground, head first or tail first.
    bool IsSteeredOrPushed() const
    {
        const SnakeMovementKind kind = Kind();
        return kind == SnakeMovementKind::Steering || kind == SnakeMovementKind::Push ||
               kind == SnakeMovementKind::BackwardPush;
    }
    /// The displacement for this step. `input.x` steers, in screen widths, and `input.z` drives forward.
    virtual engine::Vector3 GetMovementVector(float timeStep, engine::Vector3 input) = 0;
    /// Another modifier has displaced this one.
    virtual void Dispose() {}
};

} // namespace game
