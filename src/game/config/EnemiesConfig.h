#pragma once

#include "engine/assets/Record.h"

#include <memory>

namespace engine {
class Material;
}

namespace game {

struct CreatureConfig;
struct CreatureMovementConfig;

/// The look and tuning of the enemy creatures on the track.
struct EnemiesConfig {
    std::shared_ptr<engine::Material> CannotEatTailMaterial;
    std::shared_ptr<engine::Material> CanEatTailMaterial;
    std::shared_ptr<engine::Material> CanEatHeadMaterial;
    std::shared_ptr<engine::Material> CannotEatHeadMaterial;
    engine::Color CannotEatColor;
    engine::Color CanEatColor;
    /// Each enemy works on copies of these two.
    std::shared_ptr<CreatureConfig> EnemyCreatureConfig;
    std::shared_ptr<CreatureMovementConfig> EnemyMovementConfig;
    float WidthForTheOneLevel = 0;
    float LengthForTheOneLevel = 0;
    float MaxWidth = 0;
    float MaxLength = 0;
    float StartEnemyDistance = 0; ///< An enemy wakes when the player is this near.
    engine::Curve WigglingDampingCurve;
    float WigglingFrequency = 0;
    float WigglingAmplitude = 0;

    void Read(engine::RecordReader& read);
};

} // namespace game
