#pragma once

#include "engine/scene/GameObject.h"

namespace content {

/// Gives a player's creature what it needs in the pillars run: its bullets and its coin labels.
void AddThrowing(engine::GameObject& creature);

} // namespace content
