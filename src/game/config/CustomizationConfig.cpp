/*
 * Looks up the settings of a playable creature by its type and reads them, with their templates
 * and shared configurations, from records.
 */
#include "game/config/CustomizationConfig.h"

#include "engine/assets/Assets.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/CrusherCreatureMovementConfig.h"

namespace game {

const CustomCreatureSettings* CustomizationConfig::GetAnimalByType(CreatureType type) const
{
    // The projection names the data member CreatureType, which has the same name as its enum type.
    // With duplicates, the first entry wins.
    const auto found = std::ranges::find(Animals, type, &CustomCreatureSettings::CreatureType);
    // Points into Animals, so the pointer is valid only until that vector is changed or destroyed.
    return found == Animals.end() ? nullptr : &*found;
}

void CustomCreatureSettings::Read(engine::RecordReader& read)
{
    read("CreatureType", CreatureType);
    read("CreaturePrefab", CreaturePrefab);
    read("CrusherCreature", CrusherCreature);
    read("CrusherSatellite", CrusherSatellite);
    read("CreatureConfig", CreatureConfig);
    read("CrusherCreatureConfig", CrusherCreatureConfig);
    read("CreatureMovementConfig", CreatureMovementConfig);
    read("CrusherCreatureMovementConfig", CrusherCreatureMovementConfig);
    read("CrusherSatelliteCreatureConfig", CrusherSatelliteCreatureConfig);
}

void CustomizationConfig::Read(engine::RecordReader& read)
{
    read("Animals", Animals);
}

} // namespace game
