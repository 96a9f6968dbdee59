#pragma once

#include "engine/core/Event.h"
#include "game/run/level/CameraService.h"

namespace game {

class CrusherLevelsMangerService;

/// The arena's camera pulls back with each capacity upgrade, to keep the growing formation in view.
class CrusherCameraService final : public CameraServiceBase {
public:
    CrusherCameraService(ResourcesService& resourcesService, CrusherLevelsMangerService& levelsMangerService,
                         ICoroutineRunnerService& coroutineRunner)
        : CameraServiceBase(coroutineRunner), _resourcesService(resourcesService),
          _levelsMangerService(levelsMangerService)
    {}

    void Init() override;
    void Dispose() override;

private:
    engine::VirtualCamera* LevelCamera() const override;

    ResourcesService& _resourcesService;
    CrusherLevelsMangerService& _levelsMangerService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
