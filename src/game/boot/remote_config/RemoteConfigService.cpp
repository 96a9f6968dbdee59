/*
 * Loads the remote values in a chain of callbacks: wait for the SDK, set the defaults, fetch,
 * activate, then copy the results into RemoteConfigData and GameConfig. The defaults are taken
 * from the game's own configuration, so a key the server lacks keeps its local value. The status
 * leaves Unknown once, at the end of the chain, and that is what ABTestService waits for.
 */
#include "game/boot/remote_config/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigData.h"
#include "game/services/CoroutineRunnerService.h"
#include "game/services/ResourcesService.h"
#include "sdk/core/Halvoren.h"
#include "vendors/RemoteConfig.h"

#include <fmt/chrono.h>

namespace game {

using engine::Log;

namespace {

// Kept out of the tables below because its value is a list that travels as JSON text.
constexpr char TIME_VALUES_KEY[] = "inter_timer_by_level_index_time_values";

// Both tables pair a remote key with the member it fills. SetDefaults and ApplyRemoteValues walk
// the same rows, so a new plain value needs one row here and no other change.
constexpr std::pair<const char*, std::string RemoteConfigData::*> TEXTS[] = {
    {"test_name", &RemoteConfigData::test_name},
    {"test_group_name", &RemoteConfigData::test_group_name},
};
constexpr std::pair<const char*, int RemoteConfigData::*> NUMBERS[] = {
    {"base_inter_timer", &RemoteConfigData::base_inter_timer},
    {"inter_timer_by_level_index_level_step", &RemoteConfigData::inter_timer_by_level_index_level_step},
    {"inter_timer_by_inter_count_target_count", &RemoteConfigData::inter_timer_by_inter_count_target_count},
    {"inter_timer_by_inter_count_timer_after_target", &RemoteConfigData::inter_timer_by_inter_count_timer_after_target},
    {"meta_enter_level", &RemoteConfigData::meta_enter_level},
};

} // namespace

void RemoteConfigService::Init()
{
    _coroutineRunner = LocalCoroutineService::Create("CoroutineRunnerService_RemoteConfigService");
    _coroutineRunner->StartCoroutine(Initialize());
}

void RemoteConfigService::Dispose()
{
    // There is no runner to dispose of if Init was not called.
    if (_coroutineRunner)
        _coroutineRunner->Dispose();
}

engine::Routine RemoteConfigService::Initialize()
{
    co_await engine::NextFrame();
    Log::Info("[Remote Config]: Wait firebase initialization...");
    co_await engine::Until(sdk::Halvoren::IsInitialized);
    Log::Info("[Remote Config]: Start internal initialization");
    SetDefaults();
}

void RemoteConfigService::SetDefaults()
{
    const GameConfig& config = _resourcesService.GetGameConfig();
    RemoteConfigData& data = _resourcesService.GetRemoteConfigData();
    // Done before the defaults are gathered. If the local delay is 60 and the server has no
    // base_inter_timer, the default 60 comes back later and the configuration stays as it was.
    data.base_inter_timer = config.AdsConfig.CoreDelayBetweenInterstitials;
    data.meta_enter_level = config.OpenMetaLevelIndex;

    vendors::IRemoteConfig::Defaults defaults{{TIME_VALUES_KEY, data.inter_timer_by_level_index_time_values.ToJson()}};
    for (const auto& [key, field] : TEXTS)
        defaults.emplace_back(key, data.*field);
    // Defaults are passed as text, so numbers are converted here and read back with GetLong.
    for (const auto& [key, field] : NUMBERS)
        defaults.emplace_back(key, std::to_string(data.*field));

    // The fetch starts from the callback, so the defaults are in place before any remote value
    // arrives.
    vendors::RemoteConfig().SetDefaults(std::move(defaults), engine::Bind(this, [this] {
                                            Log::Info("[Remote Config]: Initialized");
                                            vendors::RemoteConfig().Fetch(
                                                0, engine::Bind(this, &RemoteConfigService::FetchComplete));
                                        }));
}

void RemoteConfigService::FetchComplete()
{
    // Completion alone does not mean success, so the outcome is read from the last fetch status.
    const vendors::FetchStatus status = vendors::RemoteConfig().Info().lastFetchStatus;
    if (status == vendors::FetchStatus::Success) {
        vendors::RemoteConfig().Activate(engine::Bind(this, [this](bool /*isActivated*/) { ApplyRemoteValues(); }));
        // This flag says nothing about the values being copied yet; code that reads them should
        // wait for Status to be Available.
        _isConfigReady = true;
        return;
    }
    if (status == vendors::FetchStatus::Pending)
        Log::Error("[Remote Config]: Retrieval hasn't finished.");
    else
        Log::Error("[Remote Config]: FetchComplete was unsuccessful\nLastFetchStatus: {}", engine::NameOf(status));
    // A fetch still pending ends here as well. Setting Failed releases those waiting on the
    // status; the data keeps its local values.
    _status = InitializationStatus::Failed;
}

void RemoteConfigService::ApplyRemoteValues()
{
    const vendors::IRemoteConfig& remote = vendors::RemoteConfig();
    // The fetch time is logged in UTC.
    Log::Info("[Remote Config]: Remote data loaded and ready for use. Last fetch time {:%F %T}.",
              fmt::gmtime(std::chrono::system_clock::to_time_t(remote.Info().fetchTime)));

    RemoteConfigData& data = _resourcesService.GetRemoteConfigData();
    for (const auto& [key, field] : TEXTS)
        data.*field = remote.GetString(key);
    for (const auto& [key, field] : NUMBERS)
        data.*field = engine::ToInt(static_cast<double>(remote.GetLong(key)));
    // The counterpart of the ToJson call in SetDefaults; both must use the same format.
    data.inter_timer_by_level_index_time_values =
        RemoteConfigData::TimerValuesList::FromJson(remote.GetString(TIME_VALUES_KEY));

    GameConfig& config = _resourcesService.GetGameConfig();
    config.OpenMetaLevelIndex = data.meta_enter_level;
    config.AdsConfig.CoreDelayBetweenInterstitials = data.base_inter_timer;
    // Set last, so that whoever sees Available finds both the data and the configuration filled.
    _status = InitializationStatus::Available;
}

} // namespace game
