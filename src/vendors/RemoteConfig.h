#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Time.h"

#include <functional>

namespace vendors {

ENGINE_ENUM(FetchStatus, Pending, Success, Failure);
ENGINE_ENUM(FetchFailureReason, None, NoNetwork, Error);

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason lastFailureReason = FetchFailureReason::None;
    engine::Clock::UtcTime fetchTime;
};

/// Named values from the publisher's server, laid over local defaults. Answers come on the main thread, in a later
/// step, and activated values last into the next run.
class IRemoteConfig {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    virtual ~IRemoteConfig() = default;

    /// Adds to the defaults, replacing those of the same keys.
    virtual void SetDefaults(Defaults defaults, std::function<void()> onSet) = 0;
    /// Asks the server unless the last successful fetch is younger than `cacheSeconds`. Info() tells how it went.
    virtual void Fetch(double cacheSeconds, std::function<void()> onFinished) = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate(std::function<void(bool isActivated)> onFinished) = 0;
    virtual FetchInfo Info() const = 0;

    virtual std::vector<std::string> Keys() const = 0;
    // An unknown key, or a value that does not convert, reads as empty, false or 0.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
};

IRemoteConfig& RemoteConfig();

} // namespace vendors
