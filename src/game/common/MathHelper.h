#pragma once

#include "engine/math/Math.h"

/// The clamped linear remap of the tuning code.
namespace game::MathHelper {

/// Never extrapolates. The input range may run downwards; an empty one gives `oMin`.
constexpr float Remap(float iMin, float iMax, float oMin, float oMax, float value)
{
    return (oMax - oMin) * engine::InverseLerp(iMin, iMax, value) + oMin;
}

inline engine::Vector3 Remap(float iMin, float iMax, engine::Vector3 oMin, engine::Vector3 oMax, float value)
{
    return (oMax - oMin) * engine::InverseLerp(iMin, iMax, value) + oMin;
}

} // namespace game::MathHelper
