#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// Templates that the arena spawns during play.
struct CrusherAssetLinksConfig {
    engine::Template Chest; ///< Carries a CrusherRewardChest.

    void Read(engine::RecordReader& read) { read("Chest", Chest); }
};

} // namespace game
