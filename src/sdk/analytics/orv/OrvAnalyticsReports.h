#pragma once

// The events that only the publisher's own analytics takes.

#include "sdk/analytics/AnalyticsGame.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/analytics/HeartbeatService.h"

namespace sdk {

/// Every level event, and the screens too.
class OrvAnalyticsGame final : public EveryLevelAnalyticsGame {
public:
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;

    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber, const Parameters& data) override;
    void SendScreenAction(const std::string& screenName, const std::string& actionName, std::optional<int> levelNumber,
                          const Parameters& data) override;

private:
    void SendScreen(const std::string& eventName, Parameters properties, std::optional<int> levelNumber,
                    const Parameters& data) const;
};

class OrvAnalyticsHeartbeats final : public IAnalyticsHeartbeats {
public:
    explicit OrvAnalyticsHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}
    void SendHeartbeat(IHeartbeatData& data) override;

private:
    IAnalytics& _analytics;
};

/// Adds the start-up's timing and the consent forms to the user reports.
class OrvAnalyticsUser final : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;

    void SendHalvorenSdkInited(IHalvorenInitInfo& initInfo) override;
    void SendCmpClosed(ICmpInfo& cmpInfo) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

} // namespace sdk
