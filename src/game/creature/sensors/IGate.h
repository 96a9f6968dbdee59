#pragma once

namespace game {

class CreatureLevel;

/// A gate that changes the level of a creature that runs through it.
class IGate {
public:
    virtual ~IGate() = default;
    virtual void Execute(CreatureLevel& level) = 0;
    /// Whether the gate lowers the level.
    virtual bool IsNegateEffect() const = 0;
};

} // namespace game
