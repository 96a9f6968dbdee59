#pragma once

namespace engine {
class RecordReader;
}

namespace game {

/// How the arena's creature, its satellites and the stickmen move.
struct CrusherCreatureMovementConfig {
    /// The drag that counts as full, in pixels; also the joystick knob's reach, in canvas units.
    float CrusherMaxScreenDist = 50;
    float CrusherRotateSpeed = 360;         ///< Degrees a second.
    float CrusherSpeedMultiplier = 1.2f;    ///< On the speed upgrade's value, for the satellites too.
    float OverWeightSpeedMultiplier = 1.2f; ///< While the bones are at or above the capacity.
    float SatelliteRotateSpeed = 100;       ///< Degrees a second.
    float SatelliteSpeedMultiplier = 1.2f;
    int SatelliteCount = 5;     ///< -1: as many as the capacity upgrade's level.
    float XSatelliteOffset = 0; ///< Between neighbours in a row of the formation.
    float ZSatelliteOffset = 0; ///< Between rows.

    float EnemyCoolingDelay = 3;  ///< Seconds without a fright until a stickman walks home.
    float EnemyCheckingDelay = 3; ///< Seconds between a fleeing stickman's looks back.
    float EnemyPanicRunDistance = 3;

    bool MoveRound = false;  ///< Satellites circle their places instead of swaying sideways.
    float MinMovePeriod = 1; ///< Of the sway, in seconds.
    float MaxMovePeriod = 2;
    float MinMoveDistance = 1; ///< The sway's amplitude.
    float MaxMoveDistance = 3;
    float MinDeltaStartTime = 0.5f; ///< Seconds between the starts of two satellites.
    float MaxDeltaStartTime = 0.5f;
    float MinMovementDistanceForSatellite = 0.05f; ///< A step that is no longer is not taken.
    float DistanceForMaxSpeedForSatellite = 2;

    void Read(engine::RecordReader& read);
};

} // namespace game
