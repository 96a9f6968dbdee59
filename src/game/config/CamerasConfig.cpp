/*
 * Derives the camera's offset and tilt from the creature's level, and an obstacle's opacity from
 * its distance, by clamped linear remaps between two configured ends.
 */
#include "game/config/CamerasConfig.h"

#include "game/common/MathHelper.h"

namespace game {

engine::Vector3 CamerasConfig::GetOffsetForLevel(int level) const
{
    // Levels outside MinLevel to MaxLevel get the offset of the nearer end. If both limits are
    // equal, OffsetForMinLevel applies.
    return MathHelper::Remap(MinLevel, MaxLevel, OffsetForMinLevel, OffsetForMaxLevel, level);
}

float CamerasConfig::GetRotationForLevel(int level) const
{
    return MathHelper::Remap(MinLevel, MaxLevel, MinXRotation, MaxXRotation, level);
}

float CamerasConfig::GetObstacleOpacity(float distance) const
{
    // With a near opacity of 0.2 and distances 2 to 6, an obstacle at 4 is halfway: 0.8 * 0.5 +
    // 0.2 = 0.6.
    return MathHelper::Remap(MinAlphaDistance, MaxAlphaDistance, ObstaclesOpacityNearTheCamera, 1, distance);
}

void CamerasConfig::Read(engine::RecordReader& read)
{
    read("ShouldAutoAdjustCamera", ShouldAutoAdjustCamera);
    read("Speed", Speed);
    read("BlendCurve", BlendCurve);
    read("BlendIfMagnitudeIsGreaterThen", BlendIfMagnitudeIsGreaterThen);
    read("MinLevel", MinLevel);
    read("MinXRotation", MinXRotation);
    read("OffsetForMinLevel", OffsetForMinLevel);
    read("MaxLevel", MaxLevel);
    read("MaxXRotation", MaxXRotation);
    read("OffsetForMaxLevel", OffsetForMaxLevel);
    read("ObstaclesOpacityNearTheCamera", ObstaclesOpacityNearTheCamera);
    read("MinAlphaDistance", MinAlphaDistance);
    read("MaxAlphaDistance", MaxAlphaDistance);
}

} // namespace game
