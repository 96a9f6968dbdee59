/*
 * Sets one late render queue on the material of each listed object, once, at start.
 */
#include "game/common/MaskObject.h"

#include "engine/render/Renderer.h"

namespace game {

void MaskObject::OnStart()
{
    constexpr int AFTER_THE_MASK = 3002;
    for (const auto& object : _wiring.maskedObjects)
        object->RequireComponent<engine::MeshRenderer>().OwnMaterial()->SetRenderQueue(AFTER_THE_MASK);
}

} // namespace game
