/*
 * Fills the arena's movement tuning, for the main creature, its satellites and the stickmen, from
 * one flat record.
 */
#include "game/config/CrusherCreatureMovementConfig.h"

#include "engine/assets/Record.h"

namespace game {

// The strings are the names of the fields in the record, so renaming a member leaves the data
// valid only while its string stays the same. Values are stored as read: nothing here checks that
// a minimum lies below its maximum, and the special SatelliteCount of -1 passes through for its
// users to interpret.
void CrusherCreatureMovementConfig::Read(engine::RecordReader& read)
{
    read("CrusherMaxScreenDist", CrusherMaxScreenDist);
    read("CrusherRotateSpeed", CrusherRotateSpeed);
    read("CrusherSpeedMultiplier", CrusherSpeedMultiplier);
    read("OverWeightSpeedMultiplier", OverWeightSpeedMultiplier);
    read("SatelliteRotateSpeed", SatelliteRotateSpeed);
    read("SatelliteSpeedMultiplier", SatelliteSpeedMultiplier);
    read("SatelliteCount", SatelliteCount);
    read("XSatelliteOffset", XSatelliteOffset);
    read("ZSatelliteOffset", ZSatelliteOffset);
    read("EnemyCoolingDelay", EnemyCoolingDelay);
    read("EnemyCheckingDelay", EnemyCheckingDelay);
    read("EnemyPanicRunDistance", EnemyPanicRunDistance);
    read("MoveRound", MoveRound);
    read("MinMovePeriod", MinMovePeriod);
    read("MaxMovePeriod", MaxMovePeriod);
    read("MinMoveDistance", MinMoveDistance);
    read("MaxMoveDistance", MaxMoveDistance);
    read("MinDeltaStartTime", MinDeltaStartTime);
    read("MaxDeltaStartTime", MaxDeltaStartTime);
    read("MinMovementDistanceForSatellite", MinMovementDistanceForSatellite);
    read("DistanceForMaxSpeedForSatellite", DistanceForMaxSpeedForSatellite);
}

} // namespace game
