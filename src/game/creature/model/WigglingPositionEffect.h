#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace game {

/// Moves the nodes behind the head once they have been spaced.
class INodePositionEffect {
public:
    virtual ~INodePositionEffect() = default;

    virtual engine::Vector3 GetNodePosition(float nodeLength, float relativePosition, engine::Vector3 nodePosition,
                                            float positionZ, float previousPositionZ) const = 0;

    bool IsActive = true;
};

/// Makes a body snake along world x as it travels along z.
class WigglingPositionEffect final : public INodePositionEffect {
public:
    /// `frequency` is in radians for each unit of z, `amplitude` in units for each step.
    WigglingPositionEffect(float frequency, float amplitude, float wigglingDampingHeadDistance,
                           engine::Curve dampingCurve);

    engine::Vector3 GetNodePosition(float nodeLength, float relativePosition, engine::Vector3 nodePosition,
                                    float positionZ, float previousPositionZ) const override;

private:
    engine::Curve _dampingCurve;
    float _frequency;
    float _amplitude;
    float _wigglingDampingHeadDistance;
};

} // namespace game
