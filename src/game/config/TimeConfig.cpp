/*
 * Reads the time scale and transition speed of slow motion.
 */
#include "game/config/TimeConfig.h"

namespace game {

void TimeConfig::Read(engine::RecordReader& read)
{
    read("SlowMotionTimeScale", SlowMotionTimeScale);
    read("SlowMotionTransitionSpeed", SlowMotionTransitionSpeed);
}

} // namespace game
