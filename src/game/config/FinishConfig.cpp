/*
 * Reads the finish tuning: plain numbers, and two curves that the header's getters evaluate for a
 * multiplier of the forward or reverse speed.
 */
#include "game/config/FinishConfig.h"

namespace game {

void FinishConfig::Read(engine::RecordReader& read)
{
    read("ForwardSpeedMultiplier", ForwardSpeedMultiplier);
    read("TailLengthOnCylinder", TailLengthOnCylinder);
    read("DistanceOffsetToCylinder", DistanceOffsetToCylinder);
    read("ChestForwardSpeed", ChestForwardSpeed);
    read("ReverseMovementSpeed", ReverseMovementSpeed);
    read("ReverseSpeedDistance", ReverseSpeedDistance);
    read("ReverseSpeedMultiplier", ReverseSpeedMultiplier);
}

} // namespace game
