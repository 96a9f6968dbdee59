/*
 * Dresses renderers by matching the type of each wired setting with that of the given configs,
 * either with whole materials or with main textures alone.
 */
#include "game/creature/view/MaterialsController.h"

#include "engine/render/Renderer.h"

namespace game {

void MaterialsController::SetMaterials(std::span<const MaterialsConfig> configs)
{
    // If several configs share a type, the last one stays.
    for (const MaterialsSettings& settings : _wiring.materialsSettings)
        for (const MaterialsConfig& config : configs)
            if (config.Type == settings.type)
                settings.renderer->SetMaterials(config.Materials);
}

void MaterialsController::SetTextures(std::span<const MaterialsConfig> configs)
{
    for (const MaterialsSettings& settings : _wiring.materialsSettings) {
        for (const MaterialsConfig& config : configs) {
            if (config.Type != settings.type)
                continue;
            const engine::MaterialList& materials = settings.renderer->OwnMaterials();
            for (const int index : config.MaterialsSlotsIndices) {
                // One slot number indexes both the renderer's materials and the config's, so both
                // lists need it. A negative index becomes a huge one here, which `at` rejects.
                const auto slot = static_cast<std::size_t>(index);
                materials.at(slot)->SetMainTexture(config.Materials.at(slot)->MainTexture());
            }
        }
    }
}

} // namespace game
