#pragma once

// Heartbeats: a report of the player's activity and the game's economy, at a fixed interval of play.

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "sdk/analytics/Listeners.h"
#include "sdk/core/BindInfo.h"
#include "sdk/core/Value.h"

namespace sdk {

/// Everything since the last heartbeat. Times are real seconds.
struct HeartbeatData {
    Parameters CurrentValues;
    Parameters IncomeValues;
    Parameters ExpensesValues;
    Parameters GameSpecificActions;
    float Distance = 0; ///< The fingers' travel, in screen widths and heights.
    float TouchTime = 0;
    float NonTouchTime = 0;
    int TouchCount = 0;
    float NonGameTime = 0; ///< Paused or without the focus.
    float AllTime = 0;     ///< By the wall clock.
    std::string ScreenOrientation;
    float BatteryLevel = 0;
    std::string BatteryStatus;

    /// For debugging: "HeartbeatData:" and each field as " [name, value] ".
    std::string ToString() const;
};
using IHeartbeatData = const HeartbeatData;

class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(IHeartbeatData& data) = 0;
};

/// The game's currencies, each with a way to ask for its present amount.
struct HeartbeatCurrentValues {
    std::vector<std::pair<std::string, std::function<float()>>> getters;
};

/// Sums are dropped while it is not collecting.
class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;

    /// Does nothing while no one listens.
    virtual void StartCollecting() = 0;
    virtual void AddCurrencyIncome(const std::string& valueName, float value) = 0;
    virtual void AddCurrencyExpense(const std::string& valueName, float value) = 0;
    /// Counts at least 1.
    virtual void AddGameSpecificAction(const std::string& action, int count) = 0;
    virtual void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) = 0;
};

/// Measures touches and time, and tells when an interval of play has passed.
class HeartbeatsCounter final : public engine::Component {
public:
    explicit HeartbeatsCounter(float interval) : _interval(interval) {}

    engine::Event<HeartbeatData> OnHeartbeatReady;

    void ResetStats();

private:
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override { _isApplicationPaused |= isPaused; }
    void CountTouches(float seconds);
    HeartbeatData PackHeartbeatData() const;

    struct Stats {
        float timeline = 0;
        float touchTime = 0;
        float nonTouchTime = 0;
        float nonGameTime = 0;
        float movedDistance = 0;
        int touchCount = 0;
        engine::Clock::LocalTime startTime = engine::Clock::LocalNow();
    };

    float _interval;
    Stats _stats;
    bool _isApplicationPaused = false; ///< Stays set until the step that reports the pause's duration.
};

class HeartbeatService final : public engine::Object, public IHeartbeatService, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }

    void StartCollecting() override;
    void AddCurrencyIncome(const std::string& valueName, float value) override;
    void AddCurrencyExpense(const std::string& valueName, float value) override;
    void AddGameSpecificAction(const std::string& action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener) override;

    void SetCollectingEnabled(bool isEnabled);
    void ClearAllStats();
    /// Stops for good, and forgets the listeners and the game's currencies.
    void Dispose();

private:
    void OnHeartbeatDataReady(HeartbeatData data);

    IServiceLocator* _serviceLocator = nullptr;
    Listeners<IAnalyticsHeartbeats> _heartbeatListeners;
    Parameters _currencyIncomes;
    Parameters _currencyExpenses;
    Parameters _gameActions;
    engine::Ref<HeartbeatsCounter> _heartbeatsCounter;
    bool _isCollectingEnabled = false;
    engine::Subscriptions _subscriptions;
};

} // namespace sdk
