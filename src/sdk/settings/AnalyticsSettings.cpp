/*
 * Loads the settings sections of the analytics services and answers which of them are in use. The
 * switches for whole services sit in AnalyticsSettings, while keys and options sit in a section
 * for each service. Firebase joins the two: its modules count as active only while the switch in
 * the shared settings is on, so FirebaseSettings depends on Halvoren::GetSettings.
 */
#include "sdk/settings/AnalyticsSettings.h"

#include "sdk/core/Halvoren.h"
#include "sdk/settings/Flags.h"
#include "sdk/settings/Settings.h"

#include <algorithm>
#include <climits>

namespace sdk {

// Only the six service switches count; the legacy event system and the heartbeat interval have no
// say.
bool AnalyticsSettings::IsAnyAnalyticsEnabled() const
{
    return IsAppMetricaEnabled || IsAppsFlyerEnabled || IsFirebaseEnabled || IsOrvAnalyticsEnabled ||
           IsFacebookEnabled || IsGameAnalyticsEnabled;
}

// A negative interval becomes 0, while 30 stays 30.
void AnalyticsSettings::SetHeartbeatsInterval(float seconds)
{
    HeartbeatsInterval = std::clamp(seconds, 0.0f, static_cast<float>(INT_MAX));
}

void AnalyticsSettings::Read(engine::RecordReader& read)
{
    read("UseLegacyEventSystem", UseLegacyEventSystem);
    read("IsFacebookEnabled", IsFacebookEnabled);
    read("IsGameAnalyticsEnabled", IsGameAnalyticsEnabled);
    read("IsAppMetricaEnabled", IsAppMetricaEnabled);
    read("IsAppsFlyerEnabled", IsAppsFlyerEnabled);
    read("IsFirebaseEnabled", IsFirebaseEnabled);
    read("IsOrvAnalyticsEnabled", IsOrvAnalyticsEnabled);
    // Goes through the setter, so a stored interval is limited like one set in code. The present
    // value serves as the default.
    SetHeartbeatsInterval(read.Get("HeartbeatsInterval", HeartbeatsInterval));
}

void AppMetricaSettings::Read(engine::RecordReader& read)
{
    read("ApiKey", ApiKey);
}

// Each platform has its developer key, but the app id exists for iOS alone.
void AppsFlyerSettings::Read(engine::RecordReader& read)
{
    read("IosDevKey", IosDevKey);
    read("AndroidDevKey", AndroidDevKey);
    read("IosAppId", IosAppId);
}

void FacebookSDKSettings::Read(engine::RecordReader& read)
{
    read("AppName", AppName);
    read("AppId", AppId);
    read("ClientToken", ClientToken);
}

void GameAnalyticsSettings::Read(engine::RecordReader& read)
{
    read("IosGameKey", IosGameKey);
    read("IosSecretKey", IosSecretKey);
    read("AndroidGameKey", AndroidGameKey);
    read("AndroidSecretKey", AndroidSecretKey);
}

// Analytics is added to whatever is passed, so a call cannot switch it off: passing another module
// alone activates both.
void FirebaseSettings::SetActiveModules(FirebaseModule modules)
{
    ChangeSetting(ActiveModules, WithFlags(modules, FirebaseModule::Analytics), ActiveModulesUpdated);
}

bool FirebaseSettings::IsFirebaseEnabled() const
{
    return Halvoren::GetSettings().AnalyticsSettings.IsFirebaseEnabled;
}

// With Firebase switched off no module is active, whatever ActiveModules holds; the flags
// themselves are kept for when it is on again.
bool FirebaseSettings::IsModuleActive(FirebaseModule module) const
{
    return IsFirebaseEnabled() && HasFlags(ActiveModules, module);
}

// Fills the field straight from the record, without going through SetActiveModules.
void FirebaseSettings::Read(engine::RecordReader& read)
{
    ReadFlags(read, "ActiveModules", ActiveModules);
}

void OrvAnalyticsSettings::Read(engine::RecordReader& read)
{
    read("IosApiKey", IosApiKey);
    read("AndroidApiKey", AndroidApiKey);
    read("IosServerName", IosServerName);
    read("AndroidServerName", AndroidServerName);
}

} // namespace sdk
