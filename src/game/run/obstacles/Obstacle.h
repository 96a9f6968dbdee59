#pragma once

// What pushes a creature away, and what hurts.

#include "engine/scene/Component.h"
#include "game/creature/sensors/Damager.h"
#include "game/creature/sensors/IObstacle.h"

namespace game {

/// Something that wears a pillar down.
class IDamager {
public:
    virtual ~IDamager() = default;
    virtual float Damage() const = 0;
};

/// An obstacle that always pushes.
class Obstacle : public engine::Component, public IObstacle {
public:
    struct Wiring {
        bool shouldAlwaysPushFromMe = false;
        engine::Vector3 pushDirection;
    };
    Obstacle() = default;
    explicit Obstacle(Wiring wiring)
    {
        SetShouldAlwaysPushFromMe(wiring.shouldAlwaysPushFromMe);
        SetPushDirection(wiring.pushDirection);
    }

    bool CanPushFromMe() const override { return true; }
};

} // namespace game
