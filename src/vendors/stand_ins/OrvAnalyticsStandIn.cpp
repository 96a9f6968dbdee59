/*
 * Journals analytics calls made for named instances over a single session. Init starts that
 * session, and events are journalled as dropped until then; the settings are recorded whether it
 * has started or not.
 */
#include "vendors/OrvAnalyticsPlatform.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

/// All instances share one session. A setting is journalled under its instance's name.
class OrvAnalyticsStandIn final : public IOrvAnalyticsPlatform, StandIn {
    using Text = const std::string&;

public:
    OrvAnalyticsStandIn() : StandIn("OrvAnalytics") {}

    void Init(Text instance, Text apiKey, Text userId) override
    {
        Record("init", instance, {{"user_id", userId}});
        Record("enableForegroundTracking", instance);
        // The key is not journalled, only tested for being empty. The started flag is shared, so
        // the latest Init decides for all instances.
        Start(!apiKey.empty());
    }

    // The instance and the last flag play no part: the event goes to the shared session.
    void LogEvent(Text, Text evt, Text propertiesJson, bool) override { RecordJsonEvent(evt, propertiesJson); }

    void SetAbProperties(Text, Text evt, Text propertiesJson) override
    {
        // Text that fails to parse is replaced by a default Json value.
        Record("setAbProperties", evt, Json::Parse(propertiesJson).value_or(Json()).AsObject());
    }

    void ClearAbProperties(Text instance) override { Record("clearAbProperties", instance); }
    void EnableLog(Text instance, bool isDebug) override { Set("setDebug", instance, isDebug); }
    void SetTrackingOptions(Text instance, Text json) override { Set("setTrackingOptions", instance, json); }
    void SetServer(Text instance, Text value) override { Set("setServer", instance, value); }
    void SetLibraryName(Text instance, Text libraryName) override { Set("setLibraryName", instance, libraryName); }
    std::string GetLibraryVersion(Text) const override { return VERSION; }

    void SetMinTimeBetweenSessionsMillis(Text instance, std::int64_t millis) override
    {
        Set("setMinTimeBetweenSessionsMillis", instance, millis);
    }

    void SetCoppaEnabled(Text instance, bool isEnabled) override
    {
        Record(isEnabled ? "enableCoppaControl" : "disableCoppaControl", instance);
    }

private:
    // The value goes in as given, so the JSON text of the tracking options is not parsed on the
    // way.
    void Set(Text call, Text instance, const Json& value) const { Record(call, instance, {{"value", value}}); }
};

} // namespace

IOrvAnalyticsPlatform& OrvAnalyticsPlatform()
{
    static OrvAnalyticsStandIn standIn;
    return standIn;
}

} // namespace vendors
