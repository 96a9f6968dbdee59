#pragma once

#include "engine/assets/Record.h"

namespace game {

/// Slow motion.
struct TimeConfig {
    float SlowMotionTimeScale = 0;
    float SlowMotionTransitionSpeed = 0; ///< Transitions per real second.

    void Read(engine::RecordReader& read);
};

} // namespace game
