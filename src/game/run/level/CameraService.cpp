/*
 * Sets the level camera's follow offset and tilt to suit a level, either at once or through a
 * blending coroutine. CameraServiceBase takes the values from _camerasConfig and moves the camera
 * that LevelCamera returns; CameraService supplies both and, if the config allows, reacts to level
 * changes, loads and removals. Init fills _camerasConfig, so it must run before level values are
 * asked for.
 */
#include "game/run/level/CameraService.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

/// The camera's rotation with another tilt.
Quaternion Tilted(const VirtualCamera& camera, float xRotation)
{
    const Vector3 angles = camera.Host().EulerAngles();
    return engine::Euler(xRotation, angles.y, angles.z);
}

} // namespace

Vector3 CameraServiceBase::GetOffsetForLevel(int level) const
{
    return _camerasConfig->GetOffsetForLevel(level);
}

float CameraServiceBase::GetRotationForLevel(int level) const
{
    return _camerasConfig->GetRotationForLevel(level);
}

void CameraServiceBase::AdjustToLevel(int level, CameraMove move)
{
    AdjustCamera(GetOffsetForLevel(level), GetRotationForLevel(level), move);
}

void CameraServiceBase::AdjustCamera(Vector3 offset, float xRotation, CameraMove move)
{
    VirtualCamera* camera = LevelCamera();
    if (!camera)
        return;
    if (move == CameraMove::Blended) {
        // The old blend would go on writing to the camera beside the new one.
        StopBlend();
        _adjustCameraCoroutine = _coroutineRunner.StartCoroutine(Blend(camera, offset, xRotation));
    } else {
        camera->SetFollowOffset(offset);
        camera->Host().SetRotation(Tilted(*camera, xRotation));
    }
}

void CameraServiceBase::StopBlend()
{
    _adjustCameraCoroutine.Stop();
}

engine::Routine CameraServiceBase::Blend(engine::Ref<VirtualCamera> camera, Vector3 offset, float xRotation)
{
    // Both ends are fixed before the loop, so every frame mixes the same two poses and does not
    // start from where the last frame left the camera.
    const Vector3 oldOffset = camera->FollowOffset();
    const Quaternion oldRotation = camera->Host().Rotation();
    const Quaternion newRotation = Tilted(*camera, xRotation);
    // An offset change longer than the threshold is shaped by the curve; a shorter one runs
    // evenly.
    const bool useCurve = engine::Distance(oldOffset, offset) > _camerasConfig->BlendIfMagnitudeIsGreaterThen;

    // The camera is tested on every pass, as it may go away between frames. Since t grows by Speed
    // each second, a Speed of 2 takes about half a second.
    for (float t = 0; t <= 1 && camera;) {
        // At t = 0.5 an even blend stands at 0.5, while a curve value of 0.8 makes it 0.8 * 0.5 =
        // 0.4.
        const float progress = (useCurve ? _camerasConfig->BlendCurve.Evaluate(t) : 1) * t;
        camera->SetFollowOffset(engine::Lerp(oldOffset, offset, progress));
        camera->Host().SetRotation(engine::Lerp(oldRotation, newRotation, progress));
        t += engine::Time::DeltaTime() * _camerasConfig->Speed;
        co_await engine::EndOfFrame();
    }
}

CameraService::CameraService(PlayerService& playerService, ResourcesService& resourcesService,
                             LevelsMangerService& levelsMangerService, ICoroutineRunnerService& coroutineRunner)
    : CameraServiceBase(coroutineRunner), _playerService(playerService), _resourcesService(resourcesService),
      _levelsMangerService(levelsMangerService)
{}

void CameraService::Init()
{
    RefreshConfig();
    // Without auto adjustment nothing is subscribed, so loading a level neither renews the config
    // nor moves the camera from here.
    if (!_camerasConfig->ShouldAutoAdjustCamera)
        return;
    _subscriptions.Add(_playerService.OnPlayerLevelChanged.Subscribe(this, &CameraService::ForceSetCameraToLevel));
    _subscriptions.Add(_levelsMangerService.OnLevelLoaded.Subscribe(this, &CameraService::OnLevelLoaded_Handler));
    _subscriptions.Add(_levelsMangerService.OnLevelRemoved.Subscribe(this, [this] { StopBlend(); }));
}

void CameraService::Dispose()
{
    _subscriptions.Clear();
}

void CameraService::RefreshConfig()
{
    // The new copy also replaces a config put in by OverrideSettings, so an override lasts until
    // the next refresh.
    _camerasConfig = ResourcesService::CopyScriptableObject(*_resourcesService.GetGameConfig().CamerasConfig);
}

void CameraService::OverrideSettings(std::shared_ptr<CamerasConfig> config, int snakeLevel)
{
    // A null config keeps the one in force, but the camera is still set for snakeLevel.
    if (config)
        _camerasConfig = std::move(config);
    ForceSetCameraToLevel(snakeLevel);
}

VirtualCamera* CameraService::LevelCamera() const
{
    const LevelController* level = _levelsMangerService.CurrentLevelController();
    // Null while there is no current level, which AdjustCamera takes as nothing to move.
    return level ? &level->LevelCamera() : nullptr;
}

void CameraService::OnLevelLoaded_Handler()
{
    // Renewed first, so that the default level's values come from the new copy.
    RefreshConfig();
    AdjustToLevel(_resourcesService.GetGameConfig().CreatureConfig->General.DefaultLevel, CameraMove::AtOnce);
}

} // namespace game
