/*
 * Reads how a creature moves on its road, and sets its height above the ground from its level.
 */
#include "game/config/CreatureMovementConfig.h"

namespace game {

// The height comes from the level alone, not from the previous GroundDistance, so repeated calls
// do not add up. It is written into this object, so whoever shares the config sees the new value.
void CreatureMovementConfig::AdjustHeight(int level, GameType type)
{
    if (!ShouldAdjustHeightWithGrowing)
        return;
    // Any type other than Marovane takes the arena's settings.
    const RemapSettings& settings = type == GameType::Marovane ? AdjustHeightSettings : CrusherHeightSettings;
    GroundDistance = settings.Remap(static_cast<float>(level));
}

void CreatureMovementConfig::Read(engine::RecordReader& read)
{
    read("RoadWidth", RoadWidth);
    read("RaycastHeightOffset", RaycastHeightOffset);
    read("BorderOffset", BorderOffset);
    read("GroundDistance", GroundDistance);
    read("Gravity", Gravity);
    read("ForwardSpeed", ForwardSpeed);
    read("SwallowSpeed", SwallowSpeed);
    read("PushCurve", PushCurve);
    read("PushDuration", PushDuration);
    read("BackwardPushStrength", BackwardPushStrength);
    read("SidePushStrength", SidePushStrength);
    read("ShouldAdjustHeightWithGrowing", ShouldAdjustHeightWithGrowing);
    read("AdjustHeightSettings", AdjustHeightSettings);
    read("CrusherHeightSettings", CrusherHeightSettings);
    read("NormalizeFinishEffectsSpeed", NormalizeFinishEffectsSpeed);
    read("TorqueSpeed", TorqueSpeed);
}

} // namespace game
