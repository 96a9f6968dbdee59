/*
 * Implements the whole plugin interface with empty bodies and no state, so OrvAnalytics can run
 * unchanged on a platform without the plugin.
 */
#pragma once

#include "sdk/analytics/orv/OrvAnalytics.h"
#include "vendors/OrvAnalyticsPlatform.h"

namespace sdk {

/// Takes the plugin's place where there is none, and drops every call.
class OrvAnalyticsDummy final : public vendors::IOrvAnalyticsPlatform {
    using Text = const std::string&;

    void Init(Text, Text, Text) override {}
    void EnableLog(Text, bool) override {}
    void SetTrackingOptions(Text, Text) override {}
    void LogEvent(Text, Text, Text, bool) override {}
    void SetAbProperties(Text, Text, Text) override {}
    void ClearAbProperties(Text) override {}
    void SetServer(Text, Text) override {}
    void SetMinTimeBetweenSessionsMillis(Text, std::int64_t) override {}
    void SetLibraryName(Text, Text) override {}
    // The one call that must answer something. It returns the front's own version, so the two
    // version lines that OrvAnalytics::Init logs show the same number.
    std::string GetLibraryVersion(Text) const override { return std::string(OrvAnalytics::PACKAGE_VERSION); }
    void SetCoppaEnabled(Text, bool) override {}
};

} // namespace sdk
