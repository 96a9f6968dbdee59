#pragma once

#include "engine/assets/Record.h"

namespace game {

/// How a level's camera pulls back and tilts as the creature grows, and how obstacles near it fade.
struct CamerasConfig {
    bool ShouldAutoAdjustCamera = false;
    float Speed = 0; ///< A blend lasts 1 / Speed seconds.
    engine::Curve BlendCurve = engine::Curve::Constant(1);
    float BlendIfMagnitudeIsGreaterThen = 0; ///< Shorter moves of the offset ignore the curve.
    int MinLevel = 0;
    float MinXRotation = 0;
    engine::Vector3 OffsetForMinLevel;
    int MaxLevel = 0;
    float MaxXRotation = 0;
    engine::Vector3 OffsetForMaxLevel;
    float ObstaclesOpacityNearTheCamera = 0; ///< At MinAlphaDistance and nearer.
    float MinAlphaDistance = 0;
    float MaxAlphaDistance = 0; ///< From here on an obstacle is opaque.

    engine::Vector3 GetOffsetForLevel(int level) const;
    /// The tilt, in degrees.
    float GetRotationForLevel(int level) const;
    float GetObstacleOpacity(float distance) const;

    void Read(engine::RecordReader& read);
};

} // namespace game
