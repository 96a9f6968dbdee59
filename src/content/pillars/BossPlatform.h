#pragma once

#include "engine/scene/GameObject.h"

namespace content {

inline constexpr float BOSS_PLATFORM_LENGTH = 27;

/// A runway for the mini-game, which begins at the origin, and the boss's ring at its end.
void BuildBossPlatform(engine::GameObject& root);

} // namespace content
