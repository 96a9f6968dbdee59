#pragma once

#include "engine/core/Enum.h"

namespace game {

/// What a tutorial step teaches to eat: an enemy, or food.
ENGINE_ENUM(TutorialType, None, Snake, Blob);

} // namespace game
