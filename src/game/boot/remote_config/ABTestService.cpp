/*
 * Waits for the remote values and then puts the player's test group into effect. Init starts a
 * coroutine on a runner of its own; it waits until RemoteConfigService reports success or failure,
 * and on success picks a behaviour by test and group name and applies it. The behaviour is kept
 * until Dispose, since some go on reacting to game events.
 */
#include "game/boot/remote_config/ABTestService.h"

#include "engine/core/Log.h"
#include "game/boot/remote_config/AbTestBehaviour.h"
#include "game/boot/remote_config/RemoteConfigService.h"
#include "game/config/RemoteConfigData.h"
#include "game/services/CoroutineRunnerService.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

/// Null for a test or a group that this version does not know.
std::unique_ptr<AbTestBehaviour> CreateBehaviour(std::string_view test, std::string_view group, GameConfig& config)
{
    // The baseline gets the same behaviour as the tested group, so that it is reported too; any
    // other group of this test falls through to null below.
    if (test == "meta_enter_level_test" && (group == AbTestBehaviour::BASELINE || group == "enter_level"))
        return std::make_unique<MetaEnterLevel_ABTestBehaviour>(config);
    if (test != "inter_timer_test")
        return nullptr;
    // The baseline of the timer test also runs on a fixed delay, the base timer.
    if (group == AbTestBehaviour::BASELINE || group == "timer_by_static_value")
        return std::make_unique<StaticInterstitialDelay_ABTestBehaviour>(config);
    if (group == "timer_by_level_index")
        return std::make_unique<DynamicInterstitialDelayByLevelIndex_ABTestBehaviour>(config);
    if (group == "timer_by_inter_count")
        return std::make_unique<DynamicInterstitialDelayByInterCount_ABTestBehaviour>(config);
    return nullptr;
}

} // namespace

ABTestService::ABTestService(ResourcesService& resourcesService, RemoteConfigService& remoteConfigService)
    : _resourcesService(resourcesService), _remoteConfigService(remoteConfigService)
{}

// Defined here, where AbTestBehaviour is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
ABTestService::~ABTestService() = default;

void ABTestService::Init()
{
    _coroutineRunner = LocalCoroutineService::Create("CoroutineRunnerService_ABTestService");
    _coroutineRunner->StartCoroutine(Initialize());
}

void ABTestService::Dispose()
{
    _behaviour = nullptr;
    // Empty if Init never ran.
    if (_coroutineRunner)
        _coroutineRunner->Dispose();
}

engine::Routine ABTestService::Initialize()
{
    using Status = RemoteConfigService::InitializationStatus;
    co_await engine::Until([this] { return _remoteConfigService.Status() != Status::Unknown; });
    if (_remoteConfigService.Status() != Status::Available)
        co_return;

    const RemoteConfigData& data = _resourcesService.GetRemoteConfigData();
    _behaviour = CreateBehaviour(data.test_name, data.test_group_name, _resourcesService.GetGameConfig());
    // An unknown test or group changes nothing, yet the service still counts as initialized.
    if (_behaviour)
        _behaviour->ApplyTest(data);
    _isInitialized = true;
    engine::Log::Info("[ABTestService]: : Initialized");
}

} // namespace game
