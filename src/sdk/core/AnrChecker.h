#pragma once

// The front of the platform's watchdog for a main thread that no longer responds. It needs nothing else of the SDK.

#include "engine/core/Enum.h"

#include <memory>

namespace device {
class Watchdog;
}
namespace engine {
class RecordReader;
}

namespace sdk {

ENGINE_ENUM(AnrLogLevel, Debug, Production);

struct CheckerSettings {
    static constexpr int CheckIntervalDefault = 1500;
    static constexpr int CheckTimeoutDefault = 2000;
    static constexpr int HealthCheckTimeoutDefault = 800;
    static constexpr AnrLogLevel LogLevelDefault = AnrLogLevel::Production;

    int CheckInterval = CheckIntervalDefault;           ///< Milliseconds.
    int CheckTimeout = CheckTimeoutDefault;             ///< Milliseconds.
    int HealthCheckTimeout = HealthCheckTimeoutDefault; ///< Milliseconds.
    AnrLogLevel LogLevel = LogLevelDefault;
    bool UseAutoKilling = true;

    void Read(engine::RecordReader& read);
};

/// The watchdog's settings as an asset, for a game that wants other than the defaults.
struct CheckerSettingsSO {
    static constexpr std::string_view ResourcesFolder = "AnrChecker";
    static constexpr std::string_view SettingsAssetName = "AnrCheckerSettings";

    CheckerSettings Settings;

    static std::string SettingsPath();
    /// Null when there is no such asset.
    static std::shared_ptr<CheckerSettingsSO> Instance();
    void Read(engine::RecordReader& read);
};

/// The process has one watchdog, however many checkers start it: it runs with the settings of the first, until one
/// stops it.
class AnrChecker {
public:
    explicit AnrChecker(CheckerSettings settings = {}) : _settings(settings) {}

    void StartChecking() const;
    void StopChecking() const;
    /// Blocks the main thread for long enough to be noticed.
    void GenerateTestAnr() const;
    /// Null while none runs.
    static const device::Watchdog* Running();

private:
    CheckerSettings _settings;
};

} // namespace sdk
