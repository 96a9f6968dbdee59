#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace vendors {

ENGINE_ENUM(RevenueMediation, IronSource, AppLovinMax, CustomMediation);

/// Hears, on the main thread, where the installation came from.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& json) = 0;
    virtual void OnConversionDataFail(const std::string& /*error*/) {}
    /// The application was opened through a tracked link.
    virtual void OnAppOpenAttribution(const std::string& /*json*/) {}
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
};

/// The attribution vendor, with its connector for ad revenue.
class IAppsFlyer {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAppsFlyer() = default;

    virtual std::string PluginVersion() const = 0;
    virtual std::string RevenueConnectorVersion() const = 0;
    virtual void SetDebugLogging(bool isOn) = 0;
    virtual void SetRevenueConnectorDebugLogging(bool isOn) = 0;
    /// Sets the vendor up; it sends nothing until StartSdk.
    virtual void InitSdk(const std::string& devKey, const std::string& appId,
                         engine::Ref<IConversionListener> listener) = 0;
    /// The vendor then reads the consent strings by itself.
    virtual void EnableTcfDataCollection() = 0;
    virtual void SetConsentForNonGdprUser() = 0;
    virtual void StartSdk() = 0;
    virtual void StartRevenueConnector() = 0;

    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    virtual void LogAdRevenue(const std::string& network, RevenueMediation mediation, double revenue,
                              const std::string& currency) = 0;
    /// The same for as long as the game is installed.
    virtual std::string DeviceId() = 0;
};

IAppsFlyer& AppsFlyer();

} // namespace vendors
