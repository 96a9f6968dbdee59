#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/BindInfo.h"

#include <climits>

namespace sdk {

class MainThreadDispatcher;
struct LoggingSettings;

/// Takes ad revenue and milestones. Remote configuration waits for its check of the platform's services. The app
/// instance id comes from the vendor itself: `vendors::Firebase().GetAppInstanceId(...)`.
class FirebaseAnalyticsService final : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    static inline engine::Event<> OnFirebaseDependenciesReady;

    void ResolveDependencies(IServiceLocator& locator) override;
    int Priority() const override { return INT_MAX; }
    void Initialize(bool isTrackingEnabled) override;
    std::string_view ServiceName() const override { return "Firebase"; }
    /// Integers and doubles are sent as numbers; all else, floats and booleans too, as text.
    void SendEvent(const std::string& eventName, const Parameters& properties = {}) override;

private:
    void ApplyLogLevel() const;

    engine::Ref<MainThreadDispatcher> _mainThreadDispatcher;
    const LoggingSettings* _loggingSettings = nullptr;
};

} // namespace sdk
