#include "game/creature/model/WigglingPositionEffect.h"

#include "engine/core/Time.h"

namespace game {

namespace {

/// A node that has moved less than this along z stands still.
constexpr float EPSILON = 0.01f;

} // namespace

WigglingPositionEffect::WigglingPositionEffect(float frequency, float amplitude, float wigglingDampingHeadDistance,
                                               engine::Curve dampingCurve)
    : _dampingCurve(std::move(dampingCurve)), _frequency(frequency), _amplitude(amplitude),
      _wigglingDampingHeadDistance(wigglingDampingHeadDistance)
{}

engine::Vector3 WigglingPositionEffect::GetNodePosition(float nodeLength, float relativePosition,
                                                        engine::Vector3 nodePosition, float positionZ,
                                                        float previousPositionZ) const
{
    if (!IsActive || std::abs(previousPositionZ - positionZ) < EPSILON)
        return nodePosition;

    const float fadeIn = engine::InverseLerp(EPSILON, _wigglingDampingHeadDistance, nodeLength);
    const auto shift = static_cast<float>(std::sin(double(_frequency * positionZ)) * _amplitude);
    // The shifts add up from step to step, and slow motion takes more steps over the same ground.
    nodePosition.x += fadeIn * _dampingCurve.Evaluate(relativePosition) * shift * engine::Time::Scale();
    return nodePosition;
}

} // namespace game
