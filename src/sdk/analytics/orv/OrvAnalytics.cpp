/*
 * Forwards each call to the native plugin with the client's instance name in front, so that one
 * platform object can serve several clients. Parameters are serialized to JSON on the way, because
 * the plugin takes them as text. The object itself keeps only its name and its log switch. Named
 * clients live in a registry that creates them at first request and never removes them.
 */
#include "sdk/analytics/orv/OrvAnalytics.h"

#include "engine/core/Log.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/JsonUtility.h"
#include "vendors/OrvAnalyticsPlatform.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace sdk {

// An empty name is filed under "$default_instance", but the client itself keeps the empty name and
// passes that to the plugin. References stay valid as the registry grows, because a std::map does
// not move its nodes.
OrvAnalytics& OrvAnalytics::GetInstance(const std::string& instanceName)
{
    static std::mutex instanceLock;
    static std::map<std::string, OrvAnalytics> instances;

    const std::string key = instanceName.empty() ? "$default_instance" : instanceName;
    // Covers lookup and creation only, not later calls on the client. The constructor runs under
    // this lock and calls the platform, which must not come back into GetInstance from there, as
    // the mutex is not recursive.
    const std::scoped_lock lock(instanceLock);
    return instances.try_emplace(key, instanceName, vendors::OrvAnalyticsPlatform()).first->second;
}

OrvAnalytics::OrvAnalytics(std::string instanceName, vendors::IOrvAnalyticsPlatform& platform)
    : _orvAnalytics(platform), _instanceName(std::move(instanceName)), _isLogEnabled(IsDevelopmentBuild())
{
    SetLibraryName("orvanalytics-engine");
}

// The caller's text brings its own separator: " sendEvent start" comes out as "ORVANALYTICS
// sendEvent start". The switch is tested here, so callers need no check of their own.
void OrvAnalytics::Log(std::string_view text) const
{
    if (_isLogEnabled)
        engine::Log::Info("{}{}", SdkName, text);
}

void OrvAnalytics::EnableLog(bool value)
{
    // Written under the old setting. Switching logging off is therefore still recorded, while
    // switching it on from off leaves no line.
    Log(": EnableLog " + Value(value).ToString());
    _isLogEnabled = value;
    _orvAnalytics.EnableLog(_instanceName, value);
}

// The log lines come before the plugin's own Init, so the versions and the id are on record even
// if that call fails.
void OrvAnalytics::Init(const std::string& apiKey, const std::string& trackingID)
{
    Log(fmt::format(" Package version: {}", PACKAGE_VERSION));
    Log(" Native library version: " + _orvAnalytics.GetLibraryVersion(_instanceName));
    Log(" Tracking id: " + trackingID);
    _orvAnalytics.Init(_instanceName, apiKey, trackingID);
}

void OrvAnalytics::SetTrackingOptions(const Parameters& options)
{
    const std::string json = JsonUtility::Serialize(options);
    Log(" setting tracking options " + json);
    _orvAnalytics.SetTrackingOptions(_instanceName, json);
}

void OrvAnalytics::SendEvent(const std::string& evt)
{
    Log(" sendEvent " + evt);
    _orvAnalytics.LogEvent(_instanceName, evt);
}

void OrvAnalytics::SendEvent(const std::string& evt, const Parameters& properties)
{
    const std::string json = JsonUtility::Serialize(properties);
    Log(fmt::format(" sendEvent {} with properties {}", evt, json));
    _orvAnalytics.LogEvent(_instanceName, evt, json);
}

void OrvAnalytics::SendEvent(const std::string& evt, const Parameters& properties, bool outOfSession)
{
    const std::string json = JsonUtility::Serialize(properties);
    Log(fmt::format(" sendEvent {} with properties {} and outOfSession {}", evt, json, Value(outOfSession).ToString()));
    _orvAnalytics.LogEvent(_instanceName, evt, json, outOfSession);
}

// Writes no log line, unlike RemoveAbProperties.
void OrvAnalytics::SetAbProperties(const std::string& evt, const Parameters& properties)
{
    _orvAnalytics.SetAbProperties(_instanceName, evt, JsonUtility::Serialize(properties));
}

void OrvAnalytics::RemoveAbProperties()
{
    Log(": Remove Ab Properties");
    _orvAnalytics.ClearAbProperties(_instanceName);
}

void OrvAnalytics::SetServer(const std::string& value)
{
    Log(":  SetServer " + value);
    _orvAnalytics.SetServer(_instanceName, value);
}

void OrvAnalytics::SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds)
{
    Log(fmt::format(":  minTimeBetweenSessionsMillis {}", milliseconds));
    _orvAnalytics.SetMinTimeBetweenSessionsMillis(_instanceName, milliseconds);
}

void OrvAnalytics::SetLibraryName(const std::string& name)
{
    _orvAnalytics.SetLibraryName(_instanceName, name);
}

void OrvAnalytics::SetPrivacyRestrictionCoppa(bool value)
{
    Log(value ? ": COPPA enabled" : ": disableCoppaControl");
    _orvAnalytics.SetCoppaEnabled(_instanceName, value);
}

} // namespace sdk
