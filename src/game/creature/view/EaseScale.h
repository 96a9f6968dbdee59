#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

/// How a head or a limb reaches a new scale: eased as below, or at once.
enum class ScaleChange { Eased, AtOnce };

/// How heads and limbs grow: from the present local scale to `target` as t × curve(t), with t rising by `speed` a
/// second. Ends early when the object is gone.
engine::Routine EaseScale(engine::Ref<engine::GameObject> object, engine::Vector3 target, float speed,
                          engine::Curve curve);

} // namespace game
