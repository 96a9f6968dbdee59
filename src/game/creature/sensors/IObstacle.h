#pragma once

#include "engine/math/Math.h"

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

} // namespace game
