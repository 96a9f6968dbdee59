#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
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

/// Dresses a creature, or a preview of one, in a skin.
class MaterialsController : public engine::Component {
public:
    struct MaterialsSettings {
        engine::Ref<engine::MeshRenderer> renderer;
        CreatureBodyPartType type = CreatureBodyPartType::Head;
    };
    struct Wiring {
        std::vector<MaterialsSettings> materialsSettings;
    };
    explicit MaterialsController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Gives each renderer the materials of the last config of its type.
    void SetMaterials(std::span<const MaterialsConfig> configs);
    /// Changes only the main textures, on copies of the renderers' own materials.
    void SetTextures(std::span<const MaterialsConfig> configs);

private:
    Wiring _wiring;
};

} // namespace game
