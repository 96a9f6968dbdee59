/*
 * Hands the renderers a plane as a normal and an offset, computed once at the start.
 */
#include "game/common/ClippingPlane.h"

#include "engine/render/Renderer.h"

namespace game {

void ClippingPlane::OnStart()
{
    const engine::Vector3 normal = engine::Normalize(Host().Up());
    engine::PropertyBlock block;
    // The offset makes normal · point + offset zero on the plane: at height 3 facing up it is -3.
    block.SetVector("_Plane", {normal, -engine::Dot(Host().Position(), normal)});
    for (const auto& renderer : _wiring.clippedObjects)
        renderer->SetPropertyBlock(block);
}

} // namespace game
