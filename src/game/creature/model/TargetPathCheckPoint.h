#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A point along a finish path, by its distance from the start.
struct PathCheckPointBase {
    float Distance = 0; ///< Along the path.
};

/// From its distance on, a body on the path turns its back away from the target; without a target, upward.
struct TargetPathCheckPoint : PathCheckPointBase {
    engine::Ref<engine::GameObject> Target;
};

} // namespace game
