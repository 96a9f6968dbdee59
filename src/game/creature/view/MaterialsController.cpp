#include "game/creature/view/MaterialsController.h"

#include "engine/render/Renderer.h"

namespace game {

void MaterialsConfig::Read(engine::RecordReader& read)
{
    read("Materials", Materials);
    read("Type", Type);
    read("MaterialsSlotsIndices", MaterialsSlotsIndices);
    for (const int slot : MaterialsSlotsIndices)
        if (slot < 0 || slot >= std::ssize(Materials) || !Materials[static_cast<std::size_t>(slot)])
            read.Fail("MaterialsSlotsIndices", "names a slot that has no material");
}

void MaterialsController::SetMaterials(std::span<const MaterialsConfig> configs)
{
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
                const auto slot = static_cast<std::size_t>(index);
                materials.at(slot)->SetMainTexture(config.Materials.at(slot)->MainTexture());
            }
        }
    }
}

} // namespace game
