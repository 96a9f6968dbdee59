#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The kinds of creature. Each has its own head, legs, body profile and food; a skin belongs to one kind.
ENGINE_ENUM(CreatureType, Snake, Lizard, Caterpillar, Dragon);

} // namespace game
