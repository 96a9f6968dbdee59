/*
 * Plays a remote configuration service in two steps: Fetch takes the profile's values into memory,
 * and Activate writes them to Preferences, from where the getters read them over the defaults.
 * Fetched values therefore do not reach the getters until Activate succeeds. The getters merge
 * anew on each call and cache nothing.
 */
#include "device/Profile.h"
#include "device/Reachability.h"
#include "engine/storage/Preferences.h"
#include "vendors/RemoteConfig.h"
#include "vendors/stand_ins/StandIn.h"

#include <algorithm>
#include <charconv>

namespace vendors {

namespace {

using engine::Clock;
using engine::Preferences;

constexpr std::string_view ACTIVE_VALUES_KEY = "RemoteConfig.ActiveValues";

template<class Number>
Number ToNumber(const std::string& text)
{
    // The whole text has to be a number: 42 gives 42, but 42px gives 0. Empty text and a number
    // out of range also give 0, since from_chars then leaves the value untouched.
    Number number{};
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : Number{};
}

/// The server's values are the device profile's `remote_config`. Set to fail, it fetches but cannot activate.
class RemoteConfigStandIn final : public IRemoteConfig, StandIn {
public:
    RemoteConfigStandIn() : StandIn("RemoteConfig") {}

    void SetDefaults(Defaults defaults, std::function<void()> onSet) override
    {
        Record("set_defaults", {}, {defaults.begin(), defaults.end()});
        for (const auto& [key, value] : defaults)
            _defaults.Set(key, value);
        Answer(std::move(onSet), 0);
    }

    void Fetch(double cacheSeconds, std::function<void()> onFinished) override
    {
        Record("fetch", {}, {{"cache_seconds", cacheSeconds}});
        Answer([this, cacheSeconds, onFinished] {
            const std::chrono::duration<double> age = Clock::UtcNow() - _info.fetchTime;
            // With a cache of 3600 seconds, a success 600 seconds old is reused and one 4000
            // seconds old is not. A negative age, after the clock was set back, counts as stale,
            // and a cache of 0 always asks.
            const bool isFresh =
                _info.lastFetchStatus == FetchStatus::Success && age.count() >= 0 && age.count() < cacheSeconds;
            if (!isFresh)
                AskServer();
            onFinished();
        });
    }

    void Activate(std::function<void(bool)> onFinished) override
    {
        Record("activate");
        // Before a first successful fetch _fetched is no object, so the call answers false and
        // leaves earlier active values in place.
        const bool canActivate = _fetched.IsObject() && !IsSetToFail();
        // An empty set removes the key, which leaves the defaults alone in force.
        if (canActivate && _fetched.AsObject().empty())
            Preferences::DeleteKey(ACTIVE_VALUES_KEY);
        else if (canActivate)
            Preferences::SetString(ACTIVE_VALUES_KEY, _fetched.Dump());
        Answer([canActivate, onFinished] { onFinished(canActivate); }, 0);
    }

    FetchInfo Info() const override { return _info; }

    std::vector<std::string> Keys() const override
    {
        std::vector<std::string> keys;
        const Json values = Values();
        for (const auto& member : values.AsObject())
            keys.push_back(member.first);
        return keys;
    }

    std::string GetString(const std::string& key) const override
    {
        const Json value = Values()[key];
        // Other types are dumped as JSON text, so a JSON true becomes a text that GetBool accepts.
        return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
    }

    bool GetBool(const std::string& key) const override
    {
        constexpr std::string_view TRUTHS[] = {"true", "True", "TRUE", "1", "yes", "on"};
        return std::ranges::count(TRUTHS, GetString(key)) > 0;
    }

    std::int64_t GetLong(const std::string& key) const override { return ToNumber<std::int64_t>(GetString(key)); }
    double GetDouble(const std::string& key) const override { return ToNumber<double>(GetString(key)); }

private:
    void AskServer()
    {
        if (device::IsOnline()) {
            _fetched = device::Profile::Current().remoteConfig;
            _info = {FetchStatus::Success, FetchFailureReason::None, Clock::UtcNow()};
        } else {
            // The earlier fetch time is kept, and the Failure status makes the next Fetch ask
            // again however long its cache.
            _info = {FetchStatus::Failure, FetchFailureReason::NoNetwork, _info.fetchTime};
        }
    }

    /// The active values laid over the defaults.
    Json Values() const
    {
        Json values = _defaults;
        const Json active = Json::Parse(Preferences::GetString(ACTIVE_VALUES_KEY)).value_or(Json());
        for (const auto& [key, value] : active.AsObject())
            values.Set(key, value);
        return values;
    }

    Json _defaults;
    Json _fetched;
    FetchInfo _info;
};

} // namespace

IRemoteConfig& RemoteConfig()
{
    static RemoteConfigStandIn standIn;
    return standIn;
}

} // namespace vendors
