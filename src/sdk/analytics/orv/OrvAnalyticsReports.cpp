/*
 * Turns screen, heartbeat, start-up and consent data into named events with flat or nested
 * parameters, and passes them to the analytics service. Optional parts are left out instead of
 * being sent empty or as zero. Nothing is stored between calls, so each event is built from its
 * arguments alone.
 */
#include "sdk/analytics/orv/OrvAnalyticsReports.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/ValueUtility.h"

namespace sdk {

namespace {

// Only warns: the event is still sent, without a level number of its own. The screen names are
// compared exactly, so "Game" gives no warning.
void WarnOfMissingLevel(const std::string& operation, const std::string& screenName, std::optional<int> levelNumber)
{
    if (!levelNumber && (screenName == "game" || screenName == "win" || screenName == "lose"))
        Halvoren::GetLogger().LogWarning(operation + ": Please pass level argument for " + screenName + " screen!");
}

// Keeps a group's key out of the event altogether when the group has no entries.
void SetUnlessEmpty(Parameters& properties, std::string_view name, const Parameters& group)
{
    if (!group.IsEmpty())
        properties.Set(name, group);
}

Parameters TimesOf(const ModuleInfo& module)
{
    Parameters times;
    for (const TimeRecord& record : module.Records)
        times.Set(record.Name, record.Time);
    // Set after the records, so the module's total is written last should a record carry the same
    // name.
    times.Set("init_time", module.InitTime);
    // Present only if the module spent time waiting on the user. An InitTime of 3 with 1.2 of user
    // time gives 1.8; with no user time the key is absent.
    if (module.UserDependentTime() > 0)
        times.Set("init_time_no_user", module.InitTime - module.UserDependentTime());
    return times;
}

} // namespace

void OrvAnalyticsGame::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                      const Parameters& data)
{
    WarnOfMissingLevel("SendScreenShow", screenName, levelNumber);
    SendScreen("screen_show", {{"screen", screenName}}, levelNumber, data);
}

void OrvAnalyticsGame::SendScreenAction(const std::string& screenName, const std::string& actionName,
                                        std::optional<int> levelNumber, const Parameters& data)
{
    WarnOfMissingLevel("SendScreenAction", screenName, levelNumber);
    SendScreen("screen_action", {{"screen", screenName}, {"action", actionName}}, levelNumber, data);
}

void OrvAnalyticsGame::SendScreen(const std::string& eventName, Parameters properties, std::optional<int> levelNumber,
                                  const Parameters& data) const
{
    // Existing keys win, so the caller's data cannot change the screen or the action. The level
    // number is set after the merge, and an explicit one therefore takes precedence over an entry
    // of that name in the data. Without one, the entry in the data stays.
    ValueUtility::Add(properties, data, KeyClash::KeepExisting);
    if (levelNumber)
        properties.Set(LEVEL_NUMBER, *levelNumber);
    Analytics().SendEvent(eventName, properties);
}

void OrvAnalyticsHeartbeats::SendHeartbeat(IHeartbeatData& data)
{
    Parameters properties{{"d", data.Distance},           {"tt", data.TouchTime},    {"tnt", data.NonTouchTime},
                          {"tog", data.NonGameTime},      {"ta", data.AllTime},      {"tc", data.TouchCount},
                          {"so", data.ScreenOrientation}, {"bl", data.BatteryLevel}, {"bs", data.BatteryStatus}};
    // These four groups are nested under their short keys, whereas the values above are sent on
    // every heartbeat, zero or not.
    SetUnlessEmpty(properties, "vc", data.CurrentValues);
    SetUnlessEmpty(properties, "vg", data.IncomeValues);
    SetUnlessEmpty(properties, "vs", data.ExpensesValues);
    SetUnlessEmpty(properties, "va", data.GameSpecificActions);
    _analytics.SendEvent("heartbeat", properties);
}

// Builds one nested entry for each module and adds up their user time for the SDK's total. With
// modules that waited 0.5 and 1 and an InitTime of 4, sdk_init_time is 4 and sdk_init_time_no_user
// is 2.5.
void OrvAnalyticsUser::SendHalvorenSdkInited(IHalvorenInitInfo& initInfo)
{
    Parameters modules;
    float userTime = 0;
    for (const ModuleInfo& module : initInfo.ModuleInfos) {
        modules.Set(module.Name, TimesOf(module));
        userTime += module.UserDependentTime();
    }

    Parameters properties{{"time_since_startup", initInfo.TimeSinceStartup}, {"sdk_init_time", initInfo.InitTime}};
    if (userTime > 0)
        properties.Set("sdk_init_time_no_user", initInfo.InitTime - userTime);
    SetUnlessEmpty(properties, "modules_info", modules);
    Analytics().SendEvent("hv_sdk_init", properties);
}

// The time is sent as text, formatted independently of the locale, while num keeps its numeric
// type.
void OrvAnalyticsUser::SendCmpClosed(ICmpInfo& cmpInfo)
{
    Analytics().SendEvent("cmp_choice", {{"num", cmpInfo.Num},
                                         {"tcf_string", cmpInfo.TcfString},
                                         {"addtl_consents", cmpInfo.AdditionalConsents},
                                         {"time", ValueUtility::ToStringInvariant(cmpInfo.Time, 2)}});
}

void OrvAnalyticsUser::SendTryShowUpdateCmp(int formNumber)
{
    Analytics().SendEvent("cmp_update_try_show", {{"num", formNumber}});
}

} // namespace sdk
