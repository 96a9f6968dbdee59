#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/BindInfo.h"

namespace sdk {

class AppsFlyerListener;
struct AppsFlyerSettings;
struct LoggingSettings;
struct PrivacyPolicySettings;

/// The attribution vendor. It starts before the publisher's analytics, which uses its device id.
class AppsFlyerAnalyticsService final : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    static constexpr const char* ListenerObjectName = "AppsFlyerListener";

    void ResolveDependencies(IServiceLocator& locator) override;
    /// Sets the vendor up while the installers run, so that it can tell early where the installation came from.
    void PreInitialize();
    int Priority() const override { return -1; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "AppsFlyer"; }
    /// Every value is sent as text.
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

private:
    bool IsAdMobEnabled() const;

    IServiceLocator* _serviceLocator = nullptr;
    const AppsFlyerSettings* _appsFlyerSettings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
    const PrivacyPolicySettings* _privacyPolicySettings = nullptr;
    engine::Ref<AppsFlyerListener> _appsFlyerListener;
};

} // namespace sdk
