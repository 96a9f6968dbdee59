#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

#include <memory>

namespace engine {
class VirtualCamera;
}

namespace game {

class ICoroutineRunnerService;
class LevelsMangerService;
class PlayerService;
class ResourcesService;
struct CamerasConfig;

/// How the camera reaches a new placement: at once, or by a blend that replaces the one under way.
enum class CameraMove { AtOnce, Blended };

/// Moves a level's camera to the offset and tilt that a CamerasConfig gives for a level.
class CameraServiceBase : public engine::Object, public IService {
public:
    engine::Vector3 GetOffsetForLevel(int level) const;
    /// The tilt, in degrees.
    float GetRotationForLevel(int level) const;
    void AdjustCamera(engine::Vector3 offset, float xRotation, CameraMove move);

protected:
    explicit CameraServiceBase(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    /// The current level's camera, or null when there is no level.
    virtual engine::VirtualCamera* LevelCamera() const = 0;
    void AdjustToLevel(int level, CameraMove move);
    void StopBlend();

    std::shared_ptr<CamerasConfig> _camerasConfig;

private:
    engine::Routine Blend(engine::Ref<engine::VirtualCamera> camera, engine::Vector3 offset, float xRotation);

    ICoroutineRunnerService& _coroutineRunner;
    engine::RoutineHandle _adjustCameraCoroutine;
};

/// The running mode's camera pulls back as the creature grows.
class CameraService : public CameraServiceBase {
public:
    CameraService(PlayerService& playerService, ResourcesService& resourcesService,
                  LevelsMangerService& levelsMangerService, ICoroutineRunnerService& coroutineRunner);

    void Init() override;
    void Dispose() override;

    /// Goes back to a fresh copy of the root configuration's tuning.
    void RefreshConfig();
    void ForceSetCameraToLevel(int level) { AdjustToLevel(level, CameraMove::Blended); }
    /// Blends to another tuning, which holds until the next level is loaded.
    void OverrideSettings(std::shared_ptr<CamerasConfig> config, int snakeLevel);

private:
    engine::VirtualCamera* LevelCamera() const override;
    void OnLevelLoaded_Handler();

    PlayerService& _playerService;
    ResourcesService& _resourcesService;
    LevelsMangerService& _levelsMangerService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
