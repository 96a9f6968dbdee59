#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An open, smooth path through anchor points, with automatic control points. The anchors are in the object's local
/// space and the answers in world space; distances ignore the object's scale and are held at both ends.
class BezierPath : public Component {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> anchors) { SetAnchors(std::move(anchors)); }

    void SetAnchors(std::vector<Vector3> anchors);

    float Length() const { return _samples.empty() ? 0 : _samples.back().distance; }
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetDirectionAtDistance(float distance) const;
    /// The distance along the path of its point nearest to `worldPoint`.
    float GetClosestDistanceAlongPath(Vector3 worldPoint) const;

private:
    struct Sample {
        Vector3 point;
        Vector3 direction;
        float distance = 0;
    };
    Sample SampleAt(float distance) const;

    std::vector<Vector3> _anchors;
    std::vector<Sample> _samples;
};

} // namespace engine
