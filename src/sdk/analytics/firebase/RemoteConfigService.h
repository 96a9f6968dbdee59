#pragma once

#include "engine/core/Event.h"
#include "sdk/core/Value.h"

namespace engine {
class RecordReader;
}

namespace sdk {

/// The values that apply until the server has sent others.
struct RemoteConfigDefaults {
    struct KeyValue {
        std::string Key;
        std::string Value;

        void Read(engine::RecordReader& read);
    };
    std::vector<KeyValue> Pairs;

    Parameters GetDefaults() const;
    void Read(engine::RecordReader& read);
};

/// Values that the publisher can change without a new build. Once Firebase is up it installs the defaults, then
/// fetches and activates the server's values, once in a run.
class RemoteConfigService {
public:
    static constexpr std::string_view RemoteConfigLabel = "[RemoteConfig] ";

    /// Raised when fetched values have been activated; never after a failure.
    static inline engine::Event<> OnInitialized;

    /// True once the fetch is over, however it ended.
    static bool IsConfigReady() { return _isConfigReady; }

    // The server's value, else the default, else false, 0 or empty.
    static bool GetBool(const std::string& key);
    static double GetDouble(const std::string& key);
    static std::int64_t GetLong(const std::string& key);
    static std::string GetString(const std::string& key);
    static std::vector<std::uint8_t> GetBytes(const std::string& key);
    static void LogAllValues();

    /// Load hook.
    static void BeforeSceneLoaded();
    static void Initialize(const Parameters& defaults);
    /// For when Firebase is off or has failed: becomes ready on the defaults. Does nothing once the service has begun.
    static void FallBackIfNotStarted();
    /// Always asks the server.
    static void FetchConfig();
    static void ActivateFetch();

private:
    static void Initialize();
    static void Fail(std::string_view status, std::string_view reason);

    static inline bool _isStarted = false;
    static inline bool _isConfigReady = false;
};

} // namespace sdk
