#pragma once

#include "engine/core/Enum.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class RecordReader;
} // namespace engine

namespace game {

ENGINE_ENUM(CreatureBodyPartType, Head, Body, Ass);

/// A skin's materials for one part of the body.
struct MaterialsConfig {
    std::vector<std::shared_ptr<engine::Material>> Materials;
    CreatureBodyPartType Type = CreatureBodyPartType::Head;
    /// The slots whose textures SetTextures takes.
    std::vector<int> MaterialsSlotsIndices;

    void Read(engine::RecordReader& read);
};

} // namespace game
