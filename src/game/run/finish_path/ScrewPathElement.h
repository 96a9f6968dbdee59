#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/run/finish_path/IPathElement.h"

namespace game {

enum class RotationDirection { Clockwise = -1, CounterClockwise = 1 };

/// A helix about its object's up axis. A distance below 0 continues the winding backwards.
class ScrewPathElement : public engine::Component, public IPathElement {
public:
    struct Wiring {
        float radius = 0.5f;
        // Factors over the progress, 0..1. The length ignores them.
        engine::Curve radiusCurve = engine::Curve::Constant(1);
        engine::Curve verticalStepCurve = engine::Curve::Constant(1);
        float startPointAngle = 0;
        float verticalStep = 0; ///< The rise of one turn.
        float turnCount = 1;    ///< Not 0.
        RotationDirection direction = RotationDirection::Clockwise;
    };
    explicit ScrewPathElement(Wiring wiring) : _wiring(std::move(wiring)) {}

    float Radius() const { return _wiring.radius; }
    /// The length and the ends follow at the next Rebuild.
    void SetRadius(float radius) { _wiring.radius = radius; }
    engine::Vector3 GetPoint(float angleOffset) const;
    engine::Vector3 GetPointAtNormalizedDistance(float value) const { return GetPoint(_fullRotationAngle * value); }

    engine::Vector3 StartPoint() const override { return _startPoint; }
    engine::Vector3 EndPoint() const override { return _endPoint; }
    float Length() const override { return _length; }
    engine::Vector3 GetPointAtDistance(float distance) const override;
    engine::Vector3 GetDirectionAtDistance(float distance) const override;
    void Rebuild() override;

private:
    Wiring _wiring;
    float _fullRotationAngle = 0;
    engine::Vector3 _startPoint;
    engine::Vector3 _endPoint;
    float _length = 0;
};

} // namespace game
