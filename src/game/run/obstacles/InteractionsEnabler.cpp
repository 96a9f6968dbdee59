/*
 * Switches a collider by whether its object's position lies in the main camera's viewport, tested
 * at creation and then on camera updates while enabled.
 */
#include "game/run/obstacles/InteractionsEnabler.h"

#include "engine/camera/CameraBrain.h"
#include "engine/physics/Collider.h"

namespace game {

void InteractionsEnabler::OnCreate()
{
    _camera = engine::Camera::Main();
    // Matches the initial _isActive, since Refresh acts only on a change.
    _wiring.collider->SetEnabled(true);
    Refresh();
}

void InteractionsEnabler::OnEnable()
{
    _subscriptions.Add(engine::CameraBrain::OnCameraUpdated.Subscribe(this, &InteractionsEnabler::Refresh));
}

void InteractionsEnabler::OnDisable()
{
    _subscriptions.Clear();
}

void InteractionsEnabler::Refresh()
{
    if (!_camera || IsInView() == _isActive)
        return;
    _isActive = !_isActive;
    _wiring.collider->SetEnabled(_isActive);
}

bool InteractionsEnabler::IsInView() const
{
    const engine::Vector3 point = _camera->WorldToViewportPoint(_wiring.collider->Host().Position());
    // Viewport x and y run from 0 to 1; a z of 0 or less is not in front of the camera.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

} // namespace game
