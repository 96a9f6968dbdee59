#pragma once

#include "engine/math/Math.h"

namespace game {

/// One piece of a FinishPath. Points are in world space, and distances count from the piece's start.
class IPathElement {
public:
    virtual ~IPathElement() = default;

    virtual engine::Vector3 StartPoint() const = 0;
    virtual engine::Vector3 EndPoint() const = 0;
    virtual float Length() const = 0;
    virtual engine::Vector3 GetPointAtDistance(float distance) const = 0;
    /// Of unit length.
    virtual engine::Vector3 GetDirectionAtDistance(float distance) const = 0;
    /// Recomputes what the piece derives from its settings and its place.
    virtual void Rebuild() = 0;
};

} // namespace game
