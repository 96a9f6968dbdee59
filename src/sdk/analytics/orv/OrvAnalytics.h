#pragma once

#include "sdk/core/Value.h"

#include <optional>

namespace vendors {
class IOrvAnalyticsPlatform;
}

namespace sdk {

/// The client of the publisher's own analytics: a thin front over the plugin that queues and uploads. It can be used
/// at any time, and writes its own lines to the engine log while its logging is on.
class OrvAnalytics {
public:
    static constexpr std::string_view SdkName = "ORVANALYTICS";
    static constexpr std::string_view PACKAGE_VERSION = "1.8.3";

    static OrvAnalytics& Instance() { return GetInstance({}); }
    /// One client for each name, kept for the process. No name means the default client.
    static OrvAnalytics& GetInstance(const std::string& instanceName);

    /// A client outside that registry, over a platform that outlives it.
    OrvAnalytics(std::string instanceName, vendors::IOrvAnalyticsPlatform& platform);

    void EnableLog(bool value);
    /// `trackingID` is the plugin's user id.
    void Init(const std::string& apiKey, const std::string& trackingID);
    void SetTrackingOptions(const Parameters& options);
    void SendEvent(const std::string& evt);
    void SendEvent(const std::string& evt, const Parameters& properties);
    void SendEvent(const std::string& evt, const Parameters& properties, bool outOfSession);
    void SetAbProperties(const std::string& evt, const Parameters& properties);
    void RemoveAbProperties();
    void SetServer(const std::string& value);
    void SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds);
    void SetLibraryName(const std::string& name);
    void SetPrivacyRestrictionCoppa(bool value);

private:
    void Log(std::string_view text) const;

    vendors::IOrvAnalyticsPlatform& _orvAnalytics;
    std::string _instanceName;
    bool _isLogEnabled;
};

} // namespace sdk
