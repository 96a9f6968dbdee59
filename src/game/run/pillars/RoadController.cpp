/*
 * Darkens a colour toward black and paints it on a clone, so the wired material itself keeps its
 * colour.
 */
#include "game/run/pillars/RoadController.h"

#include "engine/render/Renderer.h"

namespace game {

void TintedRoad::SetColor(engine::Color color) const
{
    const std::shared_ptr<engine::Material> tinted = material->Clone();
    tinted->SetColor(engine::Lerp(color, engine::Color::Black, darkCoefficient));
    meshRenderer->SetMaterials(engine::MaterialList(meshRenderer->SharedMaterials().size(), tinted));
}

} // namespace game
