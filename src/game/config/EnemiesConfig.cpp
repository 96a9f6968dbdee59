/*
 * Reads the enemies' materials, colours, size limits, wake distance and wiggling.
 */
#include "game/config/EnemiesConfig.h"

#include "engine/render/Material.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"

namespace game {

void EnemiesConfig::Read(engine::RecordReader& read)
{
    read("CannotEatTailMaterial", CannotEatTailMaterial);
    read("CanEatTailMaterial", CanEatTailMaterial);
    read("CanEatHeadMaterial", CanEatHeadMaterial);
    read("CannotEatHeadMaterial", CannotEatHeadMaterial);
    read("CannotEatColor", CannotEatColor);
    read("CanEatColor", CanEatColor);
    // These two are shared pointers, so copying an EnemiesConfig still leaves both copies on the
    // same configurations. An enemy that changes its tuning, as AdjustHeight does with
    // GroundDistance, has to copy the objects behind them first.
    read("EnemyCreatureConfig", EnemyCreatureConfig);
    read("EnemyMovementConfig", EnemyMovementConfig);
    read("WidthForTheOneLevel", WidthForTheOneLevel);
    read("LengthForTheOneLevel", LengthForTheOneLevel);
    read("MaxWidth", MaxWidth);
    read("MaxLength", MaxLength);
    read("StartEnemyDistance", StartEnemyDistance);
    read("WigglingDampingCurve", WigglingDampingCurve);
    read("WigglingFrequency", WigglingFrequency);
    read("WigglingAmplitude", WigglingAmplitude);
}

} // namespace game
