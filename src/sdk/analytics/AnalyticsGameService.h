#pragma once

#include "engine/core/Event.h"
#include "sdk/analytics/AnalyticsGame.h"
#include "sdk/analytics/Listeners.h"
#include "sdk/core/BindInfo.h"

namespace sdk {

class IAnalyticsHeartbeats;
class IHeartbeatService;

/// Hands each level and screen report to every vendor that has registered.
class IAnalyticsGameService : public IAnalyticsGame {
public:
    /// After each level report; screen reports do not count.
    engine::Event<> OnAnyEventSent;

    virtual IHeartbeatService& GetHeartbeatService() const = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;
    /// The level last reported as won, in any run; not necessarily the highest.
    virtual int LastNotifiedLevelCompleteValue() const = 0;

    /// Ignores a game service, and an object that is already registered.
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game) = 0;
    virtual void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> heartbeats) = 0;
    virtual void StartHeartbeatsCollecting() = 0;
};

class AnalyticsGameService final : public IAnalyticsGameService, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }

    IHeartbeatService& GetHeartbeatService() const override;
    bool IsLegacyEventSystemEnabled() const override;
    int LastNotifiedLevelCompleteValue() const override;

    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game) override;
    void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> heartbeats) override;
    void StartHeartbeatsCollecting() override;

    void NotifyLevelStart(int level, const std::string& levelId, const Parameters& data) override;
    void NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Parameters& data) override;
    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber, const Parameters& data) override;
    void SendScreenAction(const std::string& screenName, const std::string& actionName, std::optional<int> levelNumber,
                          const Parameters& data) override;

private:
    /// Asked at each use: a game's early report can create this service before the module has bound its settings.
    IServiceLocator* _serviceLocator = nullptr;
    Listeners<IAnalyticsGame> _analyticsGame;
};

} // namespace sdk
