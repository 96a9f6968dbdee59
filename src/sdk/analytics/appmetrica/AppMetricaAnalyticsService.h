#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/BindInfo.h"

#include <climits>

namespace sdk {

struct AppMetricaSettings;
struct LoggingSettings;

/// The first vendor to start. Besides the level events and the ad funnel it takes the game's own events.
class AppMetricaAnalyticsService final : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;
    int Priority() const override { return INT_MIN; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "AppMetrica"; }
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

private:
    const AppMetricaSettings* _appMetricaSettings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
};

} // namespace sdk
