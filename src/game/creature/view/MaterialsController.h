#pragma once

#include "engine/scene/Component.h"
#include "game/config/MaterialsConfig.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace game {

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
