/*
 * Declares the service that fronts the default OrvAnalytics client, holding only pointers to its
 * settings.
 */
#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/BindInfo.h"

namespace sdk {

struct LoggingSettings;
struct OrvAnalyticsSettings;

/// The publisher's own analytics as one vendor among the others. It takes every report there is.
class OrvAnalyticsService final : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "OrvAnalytics"; }
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

    // These three go directly to the default client, without the blank check and the SDK event log
    // that SendEvent has.
    void SetAbProperties(const std::string& evt, const Parameters& properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds);

private:
    // Both pointers are null until ResolveDependencies has run. The service does not own what they
    // point to.
    const OrvAnalyticsSettings* _orvAnalyticsSettings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
};

} // namespace sdk
