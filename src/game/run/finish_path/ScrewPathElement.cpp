/*
 * Computes a helix from an angle in degrees: a distance is scaled to an angle by _length and
 * _fullRotationAngle, and GetPoint turns that into a world point. Rebuild must run before the
 * distance queries, because it sets both.
 */
#include "game/run/finish_path/ScrewPathElement.h"

namespace game {

using engine::Vector3;

namespace {
/// The share of the helix over which its direction is measured.
constexpr float DIRECTION_STEP = 0.05f;
} // namespace

Vector3 ScrewPathElement::GetPoint(float angleOffset) const
{
    const float progress = angleOffset / _fullRotationAngle;
    const float radius = _wiring.radius * _wiring.radiusCurve.Evaluate(progress);
    const float height = angleOffset / 360 * _wiring.verticalStep * _wiring.verticalStepCurve.Evaluate(progress);
    const float angle =
        (_wiring.startPointAngle + angleOffset) * static_cast<float>(_wiring.direction) * engine::DEG_TO_RAD;
    return Host().TransformPoint({std::cos(angle) * radius, height, std::sin(angle) * radius});
}

Vector3 ScrewPathElement::GetPointAtDistance(float distance) const
{
    return GetPoint(_fullRotationAngle * distance / _length);
}

// At progress 0.5 the direction is taken from 0.5 to 0.55; at the very end, from 0.95 to 1.
Vector3 ScrewPathElement::GetDirectionAtDistance(float distance) const
{
    const float progress = distance / _length;
    const bool isAtEnd = engine::Approximately(progress, 1);
    const Vector3 from = GetPointAtNormalizedDistance(isAtEnd ? progress - DIRECTION_STEP : progress);
    const Vector3 to = GetPointAtNormalizedDistance(isAtEnd ? progress : progress + DIRECTION_STEP);
    return engine::Normalize(to - from);
}

void ScrewPathElement::Rebuild()
{
    // Set first, since GetPoint divides by it.
    _fullRotationAngle = _wiring.turnCount * 360;
    _startPoint = GetPoint(0);
    _endPoint = GetPoint(_fullRotationAngle);
    // Unrolled, a turn is the long side of a right triangle: a rise of 3 and a circumference of 4
    // give 5, so two turns give 10.
    _length = std::abs(_wiring.turnCount) * std::hypot(_wiring.verticalStep, 2 * engine::PI * _wiring.radius);
}

} // namespace game
