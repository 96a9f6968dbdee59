#pragma once

#include "game/common/Enums.h"
#include "game/config/RemapSettings.h"

namespace game {

/// A creature's road, ground, speeds and pushes.
struct CreatureMovementConfig {
    float RoadWidth = 0;
    float RaycastHeightOffset = 0;
    float BorderOffset = 0;
    float GroundDistance = 0; ///< The creature's height above the ground; AdjustHeight rewrites it.
    float Gravity = 0;
    float ForwardSpeed = 0;
    float SwallowSpeed = 0;
    engine::Curve PushCurve;
    float PushDuration = 0; ///< Seconds.
    float BackwardPushStrength = 0;
    float SidePushStrength = 0;
    bool ShouldAdjustHeightWithGrowing = false;
    RemapSettings AdjustHeightSettings;  ///< From level to ground distance, on the track.
    RemapSettings CrusherHeightSettings; ///< The same in the arena.
    float NormalizeFinishEffectsSpeed = 3;
    float TorqueSpeed = 1;

    void AdjustHeight(int level, GameType type);
    void Read(engine::RecordReader& read);
};

} // namespace game
