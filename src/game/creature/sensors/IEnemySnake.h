#pragma once

namespace game {

class CreatureEnemyController;

/// An enemy creature that a creature bites as it runs into it, and eats whole unless the enemy is too big.
class IEnemySnake {
public:
    virtual ~IEnemySnake() = default;
    virtual bool IsTooBig() const = 0;
    /// Its object is the enemy's own.
    virtual CreatureEnemyController& Controller() const = 0;
};

} // namespace game
