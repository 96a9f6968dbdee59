#pragma once

#include <string>

/// The game's reports to the publisher's own analytics.
namespace game::OrvAnalyticsEvents {

/// Lets the publisher join its records with the analytics vendor's. Sends nothing when the vendor has no id.
void ReportFirebaseId();
void SendABTestData(const std::string& testName, const std::string& testGroupName);

} // namespace game::OrvAnalyticsEvents
