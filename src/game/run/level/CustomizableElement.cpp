/*
 * Applies a StyleConfig to the parts of a level, each element taking only the fields that concern
 * it. Finish cylinders also keep two materials from the style, between which SetState switches
 * later.
 */
#include "game/run/level/CustomizableElement.h"

#include "engine/render/Renderer.h"
#include "game/run/level/StyleConfig.h"

namespace game {

namespace {

void DressFirstRenderer(const engine::GameObject& element, const engine::MaterialList& materials)
{
    auto* renderer = element.GetComponentInChildren<engine::Renderer>();
    // An empty list means the style has nothing for this part, which then keeps its present
    // materials.
    if (renderer && !materials.empty())
        renderer->SetMaterials(materials);
}

} // namespace

void CustomizableBackground::SetStyle(const StyleConfig& config)
{
    Host().SetActive(config.IsSpriteBackgroundUsed);
    if (config.IsSpriteBackgroundUsed)
        Host().RequireComponent<engine::SpriteRenderer>().SetSprite(config.BackgroundSprite);
}

void CustomizableRoad::SetStyle(const StyleConfig& config)
{
    DressFirstRenderer(Host(), config.RoadBlockMaterial);
}

void CustomizableIslandSegment::SetStyle(const StyleConfig& config)
{
    DressFirstRenderer(Host(), config.IslandSegmentMaterial);
}

void CustomizableWater::SetStyle(const StyleConfig& config)
{
    Host().RequireComponent<engine::MeshRenderer>().SetMaterial(config.WaterMaterial);
}

void CustomizableFinishCylinder::SetStyle(const StyleConfig& config)
{
    // The index is checked by at(): with three circle materials 0 to 2 work, while 3 throws, as
    // does -1, which becomes a huge unsigned value.
    _activeMaterial = config.FinisBlockhMaterial.CircleMaterials.at(static_cast<std::size_t>(_index));
    _inactiveMaterial = config.FinisBlockhMaterial.InactiveMaterial;
    // Comes after both materials are stored, since SetState reads them. Applying a style again
    // also puts out a lit cylinder.
    SetState(false);
}

void CustomizableFinishCylinder::SetState(bool state)
{
    _meshRenderer->SetMaterial(state ? _activeMaterial : _inactiveMaterial);
}

void CustomizableFinishPlatform::SetStyle(const StyleConfig& config)
{
    _meshRenderer->SetMaterial(config.FinisBlockhMaterial.InactiveMaterial);
}

} // namespace game
