#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// Four floats in one register, on x86 and ARM alike. The arithmetic on them is the scalar one, lane by lane, so what
/// they compute comes out the same on every processor.
using Lanes = float __attribute__((vector_size(16)));
/// What comparing two `Lanes` gives: all bits set in a lane where it holds, none where it does not.
using LaneMask = std::int32_t __attribute__((vector_size(16)));

/// A vector in the first three lanes, and 0 in the fourth.
inline Lanes Widen(Vector3 vector)
{
    return Lanes{vector.x, vector.y, vector.z, 0};
}

} // namespace engine
