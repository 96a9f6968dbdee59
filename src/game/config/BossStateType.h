/*
 * Numbers the boss states explicitly; 6 is skipped before Angry.
 */
#pragma once

#include "engine/core/Enum.h"

namespace game {

ENGINE_ENUM(BossStateType, Idle = 0, Idle2 = 1, Idle3 = 2, Squeezed = 3, SqueezedIdle = 4, Scared = 5, Angry = 7);

} // namespace game
