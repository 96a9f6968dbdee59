#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The world axis that a body winds around.
ENGINE_ENUM(AxisType, X, Y, Z);

} // namespace game
