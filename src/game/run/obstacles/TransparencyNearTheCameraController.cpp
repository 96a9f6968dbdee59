/*
 * On each update turns the z distance from the main camera to the object into an opacity through
 * CamerasConfig, and writes it to the materials only after a large enough change.
 */
#include "game/run/obstacles/TransparencyNearTheCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "game/config/CamerasConfig.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {
constexpr float ALPHA_TOLERANCE = 0.01f;
}

void TransparencyNearTheCameraController::OnCreate()
{
    _camerasConfig = Service<ResourcesService>().GetGameConfig().CamerasConfig;
    _mainCamera = engine::Camera::Main();
    // Brings the materials in line with the initial alpha of 1, as OnUpdate writes only changes.
    ApplyAlpha();
}

void TransparencyNearTheCameraController::OnUpdate()
{
    const float distance = Host().Position().z - _mainCamera->Host().Position().z;
    // With a MaxAlphaDistance of 10, a distance of -12 keeps the last alpha.
    if (distance < -_camerasConfig->MaxAlphaDistance)
        return;
    const float alpha = _camerasConfig->GetObstacleOpacity(distance);
    // Compared with the last alpha written, so small steps add up: from 1, 0.995 is skipped and
    // 0.985 written.
    if (std::abs(alpha - _currentAlpha) > ALPHA_TOLERANCE) {
        _currentAlpha = alpha;
        ApplyAlpha();
    }
}

void TransparencyNearTheCameraController::ApplyAlpha()
{
    for (engine::MeshRenderer* renderer : _wiring.rendererToTransparent)
        for (const auto& material : renderer->OwnMaterials())
            material->SetColor(material->GetColor().WithAlpha(_currentAlpha));
}

} // namespace game
