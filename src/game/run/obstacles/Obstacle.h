#pragma once

// What pushes a creature away, and what hurts.

#include "engine/scene/Component.h"

namespace game {

/// Something that a creature's obstacle sensor is pushed away from.
class IObstacle {
public:
    virtual ~IObstacle() = default;
    virtual bool CanPushFromMe() const = 0;

    /// When set, the push goes along PushDirection instead of away from the collider's closest point.
    bool ShouldAlwaysPushFromMe() const { return _shouldAlwaysPushFromMe; }
    void SetShouldAlwaysPushFromMe(bool shouldAlwaysPush) { _shouldAlwaysPushFromMe = shouldAlwaysPush; }
    engine::Vector3 PushDirection() const { return _pushDirection; }
    void SetPushDirection(engine::Vector3 direction) { _pushDirection = direction; }

private:
    bool _shouldAlwaysPushFromMe = false;
    engine::Vector3 _pushDirection;
};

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

/// Marks a collider on the obstacles' layer as one that cuts a creature.
class Damager : public engine::Component {};

} // namespace game
