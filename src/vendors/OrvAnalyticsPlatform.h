#pragma once

#include <cstdint>
#include <string>

namespace vendors {

/// The plugin of the publisher's own analytics, which keeps the sessions and uploads the events. Each call names its
/// instance; the default one has no name.
class IOrvAnalyticsPlatform {
public:
    virtual ~IOrvAnalyticsPlatform() = default;

    /// Also starts tracking the time in the foreground. Events mean nothing before it.
    virtual void Init(const std::string& instanceName, const std::string& apiKey, const std::string& userId) = 0;
    virtual void EnableLog(const std::string& instanceName, bool isDebug) = 0;
    virtual void SetTrackingOptions(const std::string& instanceName, const std::string& trackingOptionsJson) = 0;
    virtual void LogEvent(const std::string& instanceName, const std::string& evt,
                          const std::string& propertiesJson = {}, bool outOfSession = false) = 0;
    virtual void SetAbProperties(const std::string& instanceName, const std::string& evt,
                                 const std::string& propertiesJson) = 0;
    virtual void ClearAbProperties(const std::string& instanceName) = 0;
    virtual void SetServer(const std::string& instanceName, const std::string& value) = 0;
    virtual void SetMinTimeBetweenSessionsMillis(const std::string& instanceName, std::int64_t millis) = 0;
    virtual void SetLibraryName(const std::string& instanceName, const std::string& libraryName) = 0;
    virtual std::string GetLibraryVersion(const std::string& instanceName) const = 0;
    virtual void SetCoppaEnabled(const std::string& instanceName, bool isEnabled) = 0;
};

IOrvAnalyticsPlatform& OrvAnalyticsPlatform();

} // namespace vendors
