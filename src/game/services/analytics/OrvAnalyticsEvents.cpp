/*
 * Sends the Firebase instance id and A/B test groups to OrvAnalytics.
 */
#include "game/services/analytics/OrvAnalyticsEvents.h"

#include "sdk/analytics/orv/OrvAnalytics.h"
#include "vendors/Firebase.h"

namespace game::OrvAnalyticsEvents {

void ReportFirebaseId()
{
    // The id arrives through a callback, so the event is sent from there and not by this function
    // itself.
    vendors::Firebase().GetAppInstanceId([](const std::optional<std::string>& id) {
        if (id)
            sdk::OrvAnalytics::Instance().SendEvent("fbs_app_instance_id", {{"app_instance_id", *id}});
    });
}

void SendABTestData(const std::string& testName, const std::string& testGroupName)
{
    // The test's name serves as the property key and the group as its value.
    sdk::OrvAnalytics::Instance().SetAbProperties("FBS", {{testName, testGroupName}});
}

} // namespace game::OrvAnalyticsEvents
