#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "vendors/Facebook.h"

#include <climits>

namespace sdk {

// The SDK's named values, as the vendor names its settings.
// NOLINTBEGIN(readability-identifier-naming)
namespace FacebookSDKConstants {
inline constexpr const char* FacebookIDInfo = "Facebook App ID";
inline constexpr const char* FacebookClientToken = "Facebook Client Token";

/// Limited data use, with the vendor finding out the country and state by itself.
inline vendors::DataProcessingOptions LimitedDataUse()
{
    return {.options = {"LDU"}, .country = 0, .state = 0};
}
} // namespace FacebookSDKConstants
// NOLINTEND(readability-identifier-naming)

/// A vendor that is only started, with limited data use. It takes no events.
class FacebookAnalyticsService final : public AbstractInitializable, public IAnalytics {
public:
    int Priority() const override { return INT_MAX; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "Facebook"; }
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

    void SetFBAdvertiserTracking(bool value);

private:
    void FinishInitialization(bool isTrackingEnabled);
};

} // namespace sdk
