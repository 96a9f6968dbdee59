/*
 * Keeps the process's single watchdog in one optional that all checkers share. Its being filled is
 * what counts as running: starting fills it, stopping empties it, and the other calls look at it
 * first. Nothing here locks it, so these calls belong on one thread.
 */
#include "sdk/core/AnrChecker.h"

#include "device/Watchdog.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace sdk {

namespace {

std::optional<device::Watchdog>& RunningWatchdog()
{
    static std::optional<device::Watchdog> watchdog;
    return watchdog;
}

} // namespace

void CheckerSettings::Read(engine::RecordReader& read)
{
    read("CheckInterval", CheckInterval);
    read("CheckTimeout", CheckTimeout);
    read("HealthCheckTimeout", HealthCheckTimeout);
    read("LogLevel", LogLevel);
    read("UseAutoKilling", UseAutoKilling);
}

// Gives "AnrChecker/AnrCheckerSettings".
std::string CheckerSettingsSO::SettingsPath()
{
    return fmt::format("{}/{}", ResourcesFolder, SettingsAssetName);
}

std::shared_ptr<CheckerSettingsSO> CheckerSettingsSO::Instance()
{
    return engine::Assets::TryLoad<CheckerSettingsSO>(SettingsPath());
}

void CheckerSettingsSO::Read(engine::RecordReader& read)
{
    read("Settings", Settings);
}

void AnrChecker::StartChecking() const
{
    // A second start changes nothing, even with other settings; they apply only after a stop. The
    // settings are those passed to the constructor, as the asset is not consulted here.
    if (RunningWatchdog())
        return;
    RunningWatchdog()
        .emplace(device::Watchdog::Settings{_settings.CheckInterval, _settings.CheckTimeout,
                                            _settings.HealthCheckTimeout, _settings.LogLevel == AnrLogLevel::Debug,
                                            _settings.UseAutoKilling})
        .Start();
}

// Destroys the watchdog, whichever checker started it, so pointers from Running are no longer
// valid. Does nothing when none runs.
void AnrChecker::StopChecking() const
{
    RunningWatchdog().reset();
}

void AnrChecker::GenerateTestAnr() const
{
    if (RunningWatchdog())
        RunningWatchdog()->GenerateTestStall();
}

const device::Watchdog* AnrChecker::Running()
{
    return RunningWatchdog() ? &*RunningWatchdog() : nullptr;
}

} // namespace sdk
