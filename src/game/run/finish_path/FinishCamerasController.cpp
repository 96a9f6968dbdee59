/*
 * Switches cameras as the ride passes from stage to stage, using one index for both the stage and
 * the end cameras.
 */
#include "game/run/finish_path/FinishCamerasController.h"

namespace game {

void FinishCamerasController::Initialize()
{
    _currentIndex = 0;
    SetStageCameraActive(true);
}

void FinishCamerasController::SetNext()
{
    SetStageCameraActive(false);
    // With three cameras the index stays at 2, and a further call just switches the last one off.
    if (_currentIndex + 1 < _wiring.cameras.size()) {
        ++_currentIndex;
        SetStageCameraActive(true);
    }
}

void FinishCamerasController::EnableEndCamera()
{
    SetStageCameraActive(false);
    // Both lists must share one order; at() throws if this stage has no end camera.
    _wiring.endCameras.at(_currentIndex)->SetActive(true);
}

void FinishCamerasController::AddEndCamera(engine::GameObject& camera)
{
    if (std::ranges::none_of(_wiring.endCameras, [&](const engine::GameObject* listed) { return listed == &camera; }))
        _wiring.endCameras.emplace_back(camera);
}

void FinishCamerasController::SetStageCameraActive(bool isActive)
{
    if (!_wiring.cameras.empty())
        _wiring.cameras[_currentIndex]->SetActive(isActive);
}

} // namespace game
