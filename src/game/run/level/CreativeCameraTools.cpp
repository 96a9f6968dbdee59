/*
 * Switches a level between a list of virtual cameras, keeping the chosen one's host active. Key
 * presses, polled in each update, and the enter and exit events of trigger zones all end in
 * ActivateCameraByIndex, which raises OnCameraChanged after a switch.
 */
#include "game/run/level/CreativeCameraTools.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "game/run/level/SwitchCameraTrigger.h"
#include "game/services/GameSceneReferences.h"

namespace game {

void CreativeCameraTools::OnCreate()
{
    if (!_wiring.isEnabled) {
        SetEnabled(false);
        DestroyComponent();
        engine::Log::Warning("Creative camera tools has been destroyed. Enable component or remove it.");
        return;
    }
    // A start index that matches no entry leaves the listed cameras off and _currentCamera null,
    // which the switch below allows for.
    _currentCameraIndex = _wiring.startCameraIndex;
    for (const VirtualCameraSettings& settings : _wiring.camerasSettings) {
        const bool isStart = settings.Index == _currentCameraIndex;
        settings.Camera->Host().SetActive(isStart);
        if (isStart)
            _currentCamera = settings.Camera;
    }
}

void CreativeCameraTools::OnEnable()
{
    for (SwitchCameraTrigger* trigger : _wiring.cameraTriggers) {
        _subscriptions.Add(trigger->OnEnter.Subscribe(this, &CreativeCameraTools::ActivateCameraByIndex));
        _subscriptions.Add(trigger->OnExit.Subscribe(this, &CreativeCameraTools::ActivateCameraByIndex));
    }
}

void CreativeCameraTools::OnDisable()
{
    _subscriptions.Clear();
}

void CreativeCameraTools::OnUpdate()
{
    for (const VirtualCameraSettings& settings : _wiring.camerasSettings)
        if (engine::Input::WasKeyPressed(settings.TriggerKey))
            ActivateCameraByIndex(settings.Index);
}

void CreativeCameraTools::ActivateCameraByIndex(int cameraIndex)
{
    // Without this return, the active camera would be switched on and then off again, since it
    // would be both the new and the old one.
    if (cameraIndex == _currentCameraIndex)
        return;
    const auto settings = std::ranges::find(_wiring.camerasSettings, cameraIndex, &VirtualCameraSettings::Index);
    if (settings == _wiring.camerasSettings.end())
        throw std::out_of_range(fmt::format("There is no camera with index {}", cameraIndex));

    // The blend time is set before the swap, so that the swap finds the new camera's own duration.
    GameSceneReferences::CameraBrain().SetDefaultBlendTime(settings->BlendDuration);
    settings->Camera->Host().SetActive(true);
    if (_currentCamera)
        _currentCamera->Host().SetActive(false);
    _currentCamera = settings->Camera;
    _currentCameraIndex = cameraIndex;
    // Raised last, so that listeners already find the new camera and index in place.
    OnCameraChanged.Raise(*_currentCamera);
}

} // namespace game
