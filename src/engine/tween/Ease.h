#pragma once

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
            OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// The eased progress for `t` in 0..1: exactly 0 and 1 at the ends, and possibly beyond them in between.
float Evaluate(Ease ease, float t);

} // namespace engine
