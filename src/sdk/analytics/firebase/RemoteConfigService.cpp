/*
 * Runs remote configuration as a chain of callbacks: the defaults are installed, the server's
 * values are fetched, then activated, and a step starts the next only on success. Two events can
 * open it: Firebase becoming ready leads to the whole chain, while the end of the SDK's own
 * start-up only installs the defaults and reports a failure. _isStarted lets just the first of the
 * two act. Success and failure both set _isConfigReady, but only activation raises OnInitialized.
 * The getters ask the vendor directly and wait for nothing.
 */
#include "sdk/analytics/firebase/RemoteConfigService.h"

#include "sdk/analytics/firebase/FirebaseAnalyticsService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Text.h"
#include "sdk/settings/SingletonConfigAsset.h"
#include "vendors/RemoteConfig.h"

#include <fmt/format.h>

namespace sdk {

using engine::NameOf;
using vendors::FetchStatus;
using vendors::RemoteConfig;

namespace {

void Log(LogLevel level, const std::string& text)
{
    Halvoren::GetLogger().Log(level, std::string(RemoteConfigService::RemoteConfigLabel) + text);
}

// Defaults go to the vendor as text. Pairs from the asset are text already, but a caller of
// Initialize can pass values of other types.
vendors::IRemoteConfig::Defaults AsTexts(const Parameters& defaults)
{
    vendors::IRemoteConfig::Defaults texts;
    for (const auto& [key, value] : defaults)
        texts.emplace_back(key, value.ToString());
    return texts;
}

/// None when the asset is malformed: the start-up must go on regardless.
Parameters LoadDefaults()
{
    Parameters defaults;
    // The assignment is the last step inside the guard, so an exception while loading or
    // collecting leaves the defaults empty, not half filled.
    engine::Guarded([&] { defaults = SingletonConfigAsset<RemoteConfigDefaults>::Instance().GetDefaults(); });
    return defaults;
}

} // namespace

void RemoteConfigDefaults::KeyValue::Read(engine::RecordReader& read)
{
    read.Required("Key", Key);
    read("Value", Value);
}

Parameters RemoteConfigDefaults::GetDefaults() const
{
    Parameters defaults;
    for (const KeyValue& pair : Pairs)
        defaults.Set(pair.Key, pair.Value);
    return defaults;
}

void RemoteConfigDefaults::Read(engine::RecordReader& read)
{
    read("Pairs", Pairs);
}

void RemoteConfigService::BeforeSceneLoaded()
{
    // The lambda picks the overload without arguments, as the bare name Initialize would be
    // ambiguous. Both handlers are static, so no object has to outlive the subscriptions.
    FirebaseAnalyticsService::OnFirebaseDependenciesReady.Subscribe(engine::Owner::Forever(), [] { Initialize(); });
    Halvoren::OnInitialized.Subscribe(engine::Owner::Forever(), &FallBackIfNotStarted);
}

void RemoteConfigService::Initialize()
{
    if (!_isStarted)
        Initialize(LoadDefaults());
}

// Does not look at _isStarted, so a direct call runs the chain even if it has run before. Setting
// the flag first keeps both event handlers from starting it again.
void RemoteConfigService::Initialize(const Parameters& defaults)
{
    _isStarted = true;
    Halvoren::GetLogger().LogInfo("Initialize Firebase RemoteConfig");
    RemoteConfig().SetDefaults(AsTexts(defaults), [] {
        Log(LogLevel::Info, "Defaults are setted");
        FetchConfig();
    });
}

void RemoteConfigService::FallBackIfNotStarted()
{
    // The exchange tests and claims the start in one step. If Firebase becomes ready after this,
    // Initialize finds the flag set and no fetch follows.
    if (!std::exchange(_isStarted, true))
        RemoteConfig().SetDefaults(AsTexts(LoadDefaults()),
                                   [] { Fail(NameOf(FetchStatus::Failure), "Firebase is not available"); });
}

void RemoteConfigService::FetchConfig()
{
    RemoteConfig().Fetch(0, [] {
        const vendors::FetchInfo info = RemoteConfig().Info();
        if (info.lastFetchStatus != FetchStatus::Success) {
            Fail(NameOf(info.lastFetchStatus), NameOf(info.lastFailureReason));
            return;
        }
        Log(LogLevel::Info, "Fetching is completed");
        ActivateFetch();
    });
}

void RemoteConfigService::ActivateFetch()
{
    RemoteConfig().Activate([](bool isActivated) {
        if (!isActivated) {
            Fail(NameOf(FetchStatus::Failure), "Activation failed");
            return;
        }
        // Subtracts the age of the fetch from local time, which converts UTC without a time zone
        // lookup. With UTC now 12:00, a fetch at 11:58 and local time 14:00, the age is 2 minutes
        // and the result 13:58.
        const auto fetchTime = engine::Clock::LocalNow() - (engine::Clock::UtcNow() - RemoteConfig().Info().fetchTime);
        Log(LogLevel::Info,
            fmt::format("Remote data loaded and ready for use. Last fetch time {}.", DateTimeText(fetchTime)));
        // Must precede the event, so that a listener that asks IsConfigReady gets true.
        _isConfigReady = true;
        OnInitialized.Raise();
        LogAllValues();
    });
}

// Shared end of a failed fetch, a failed activation and a start without Firebase. The defaults
// were handed over before each of these, so the getters can still answer from them.
void RemoteConfigService::Fail(std::string_view status, std::string_view reason)
{
    Log(LogLevel::Error, fmt::format("Fetching failed ({}) reason: {}", status, reason));
    _isConfigReady = true;
}

bool RemoteConfigService::GetBool(const std::string& key)
{
    return RemoteConfig().GetBool(key);
}

double RemoteConfigService::GetDouble(const std::string& key)
{
    return RemoteConfig().GetDouble(key);
}

std::int64_t RemoteConfigService::GetLong(const std::string& key)
{
    return RemoteConfig().GetLong(key);
}

std::string RemoteConfigService::GetString(const std::string& key)
{
    return RemoteConfig().GetString(key);
}

// Copies the characters one for one, with no decoding: "ab" gives the bytes 97 and 98, and an
// empty text gives an empty vector.
std::vector<std::uint8_t> RemoteConfigService::GetBytes(const std::string& key)
{
    const std::string text = GetString(key);
    return {text.begin(), text.end()};
}

void RemoteConfigService::LogAllValues()
{
    std::string text = "Current values:\n";
    for (const std::string& key : RemoteConfig().Keys())
        text += fmt::format("{}: {}\n", key, GetString(key));
    Log(LogLevel::Info, text);
}

} // namespace sdk
