/*
 * Sends level events straight to the default OrvAnalytics client, past OrvAnalyticsService and its
 * SDK event log.
 */
#include "sdk/analytics/orv/OrvAnalyticsEvents.h"

#include "sdk/analytics/orv/OrvAnalytics.h"

namespace sdk::OrvAnalyticsEvents {

namespace {

void SendLevelEvent(const char* name, int level, const Parameters& extra)
{
    // The level goes in first and TryAdd keeps it: level 7 with extras level_number 3 and coins 5
    // sends level_number 7 and coins 5.
    Parameters properties{{"level_number", level}};
    for (const auto& [key, value] : extra)
        properties.TryAdd(key, value);
    OrvAnalytics::Instance().SendEvent(name, properties);
}

} // namespace

void NotifyLevelStart(int value, const Parameters& extra)
{
    SendLevelEvent("game_start_level", value, extra);
}

void NotifyLevelCompleted(int value, bool completed, const Parameters& extra)
{
    SendLevelEvent(completed ? "game_complete_level" : "game_fail_level", value, extra);
}

} // namespace sdk::OrvAnalyticsEvents
