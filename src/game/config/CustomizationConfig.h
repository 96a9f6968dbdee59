#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"
#include "game/config/CreatureType.h"

namespace game {

struct CreatureConfig;
struct CreatureMovementConfig;
struct CrusherCreatureMovementConfig;

/// The templates and tuning of one playable creature, in both modes.
struct CustomCreatureSettings {
    game::CreatureType CreatureType = game::CreatureType::Snake;
    engine::Template CreaturePrefab;
    engine::Template CrusherCreature;
    engine::Template CrusherSatellite;
    std::shared_ptr<game::CreatureConfig> CreatureConfig;
    std::shared_ptr<game::CreatureConfig> CrusherCreatureConfig;
    std::shared_ptr<game::CreatureMovementConfig> CreatureMovementConfig;
    std::shared_ptr<game::CrusherCreatureMovementConfig> CrusherCreatureMovementConfig;
    std::shared_ptr<game::CreatureConfig> CrusherSatelliteCreatureConfig;

    void Read(engine::RecordReader& read);
};

/// The playable creatures.
struct CustomizationConfig {
    std::vector<CustomCreatureSettings> Animals;

    /// Null when the type has no entry.
    const CustomCreatureSettings* GetAnimalByType(CreatureType type) const;
    void Read(engine::RecordReader& read);
};

} // namespace game
