/*
 * Copies the main camera's facing in every step; without a main camera the rotation stays.
 */
#include "game/creature/view/AlwaysLookAtCamera.h"

#include "engine/camera/Camera.h"

namespace game {

void AlwaysLookAtCamera::OnUpdate()
{
    if (const engine::Camera* camera = engine::Camera::Main())
        Host().SetRotation(engine::LookRotation(camera->Host().Forward()));
}

} // namespace game
