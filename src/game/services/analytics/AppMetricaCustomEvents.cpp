/*
 * Builds AppMetrica events and passes them to HalvorenSDKExtensions, which sends, defers or drops
 * them.
 */
#include "game/services/analytics/AppMetricaCustomEvents.h"

#include "game/common/CustomDebug.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"

namespace game::AppMetricaCustomEvents {

void NotifyRewardedClick(const std::string& placement)
{
    ReportEvent("custom_ad_rewarded_click", {{"placement", placement}});
}

void ReportEvent(const std::string& message, const sdk::Parameters& properties)
{
    HalvorenSDKExtensions::SendReportEvent(message, properties);
    // Logged on handing over, so the line does not prove that the event was delivered.
    CustomDebug::Log("Send Event to AppMetrica {}", message);
}

} // namespace game::AppMetricaCustomEvents
