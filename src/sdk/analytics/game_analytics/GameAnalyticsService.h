#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/BindInfo.h"

#include <climits>

namespace sdk {

/// A vendor that is only started: it follows the mediation's impressions by itself, and takes no events.
class GameAnalyticsService final : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    /// The path of the template of the vendor's configuration object.
    static constexpr const char* TEMPLATE = "GameAnalytics";

    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }
    int Priority() const override { return INT_MAX; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "GameAnalytics"; }
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

private:
    IServiceLocator* _serviceLocator = nullptr;
};

} // namespace sdk
