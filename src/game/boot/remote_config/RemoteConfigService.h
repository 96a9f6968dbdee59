#pragma once

#include "engine/scene/Routine.h"
#include "game/hub/IService.h"

namespace game {

class LocalCoroutineService;
class ResourcesService;

/// Fetches the game's remote values into RemoteConfigData, and applies the two that override the root configuration.
/// No hub registers it at present, so the assets' values hold.
class RemoteConfigService : public engine::Object, public IService {
public:
    enum class InitializationStatus { Unknown, Available, Failed };

    explicit RemoteConfigService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;
    void Dispose() override;

    InitializationStatus Status() const { return _status; }
    /// Set when the activation of fetched values begins.
    static bool IsConfigReady() { return _isConfigReady; }

private:
    engine::Routine Initialize();
    void SetDefaults();
    void FetchComplete();
    void ApplyRemoteValues();

    static inline bool _isConfigReady = false;

    ResourcesService& _resourcesService;
    engine::Ref<LocalCoroutineService> _coroutineRunner;
    InitializationStatus _status = InitializationStatus::Unknown;
};

} // namespace game
