#pragma once

#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

#include <memory>

namespace game {

class AbTestBehaviour;
class LocalCoroutineService;
class RemoteConfigService;
class ResourcesService;

/// Applies the player's test group once the remote values are in. No hub registers it at present.
class ABTestService : public engine::Object, public IService {
public:
    ABTestService(ResourcesService& resourcesService, RemoteConfigService& remoteConfigService);
    ~ABTestService() override;

    void Init() override;
    void Dispose() override;

    /// Stays false when the fetch fails.
    bool IsInitialized() const { return _isInitialized; }

private:
    engine::Routine Initialize();

    ResourcesService& _resourcesService;
    RemoteConfigService& _remoteConfigService;
    engine::Ref<LocalCoroutineService> _coroutineRunner;
    std::unique_ptr<AbTestBehaviour> _behaviour;
    bool _isInitialized = false;
};

} // namespace game
