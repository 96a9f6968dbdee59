#include "sdk/analytics/HeartbeatService.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Loop.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/UserAnalyticsInfo.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/ValueUtility.h"

#include <fmt/format.h>

namespace sdk {

namespace {

template<class Number>
void AddTo(Parameters& sums, const std::string& name, Number amount)
{
    const Value* sum = sums.Find(name);
    sums.Set(name, sum ? *sum->As<Number>() + amount : amount);
}

Parameters Rounded(const Parameters& amounts)
{
    Parameters rounded;
    for (const auto& [name, amount] : amounts)
        rounded.Set(name, ValueUtility::RoundToDecimal(*amount.As<float>(), 2));
    return rounded;
}

} // namespace

std::string HeartbeatData::ToString() const
{
    const Parameters fields{{"CurrentValues", CurrentValues},
                            {"IncomeValues", IncomeValues},
                            {"ExpensesValues", ExpensesValues},
                            {"GameSpecificActions", GameSpecificActions},
                            {"Distance", Distance},
                            {"TouchTime", TouchTime},
                            {"NonTouchTime", NonTouchTime},
                            {"TouchCount", TouchCount},
                            {"NonGameTime", NonGameTime},
                            {"AllTime", AllTime},
                            {"ScreenOrientation", ScreenOrientation},
                            {"BatteryLevel", BatteryLevel},
                            {"BatteryStatus", BatteryStatus}};
    std::string text = "HeartbeatData:";
    for (const auto& [name, value] : fields)
        text += fmt::format(" [{}, {}] ", name, value.ToString());
    return text;
}

void HeartbeatsCounter::ResetStats()
{
    _stats = {};
}

void HeartbeatsCounter::OnUpdate()
{
    const float seconds = engine::Time::UnscaledDeltaTime();
    if (std::exchange(_isApplicationPaused, false) || !engine::Application::HasFocus()) {
        _stats.nonGameTime += seconds;
        return;
    }

    _stats.timeline += seconds;
    CountTouches(seconds);
    if (_stats.timeline >= _interval) {
        OnHeartbeatReady.Raise(PackHeartbeatData());
        ResetStats();
    }
}

void HeartbeatsCounter::CountTouches(float seconds)
{
    (engine::Input::TouchCount() > 0 ? _stats.touchTime : _stats.nonTouchTime) += seconds;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began)
            ++_stats.touchCount;
        else if (touch.phase == engine::TouchPhase::Moved)
            _stats.movedDistance += glm::length(touch.delta / engine::Screen::Size());
    }
}

HeartbeatData HeartbeatsCounter::PackHeartbeatData() const
{
    const std::chrono::duration<double> allTime = engine::Clock::LocalNow() - _stats.startTime;
    return {.Distance = ValueUtility::RoundToDecimal(_stats.movedDistance, 2),
            .TouchTime = ValueUtility::RoundToDecimal(_stats.touchTime, 1),
            .NonTouchTime = ValueUtility::RoundToDecimal(_stats.nonTouchTime, 1),
            .TouchCount = _stats.touchCount,
            .NonGameTime = ValueUtility::RoundToDecimal(_stats.nonGameTime, 1),
            .AllTime = ValueUtility::RoundToDecimal(allTime.count(), 1)};
}

void HeartbeatService::StartCollecting()
{
    const auto* settings = _serviceLocator->Resolve<AnalyticsManagerSettings>();
    if (_heartbeatListeners.IsEmpty() || !settings)
        return;
    if (!_heartbeatsCounter) {
        engine::GameObject& object = engine::GameObject::Create("HeartbeatService", settings->ParentGameObject);
        _heartbeatsCounter = object.AddComponent<HeartbeatsCounter>(settings->HeartbeatsInterval);
        _heartbeatsCounter->SetEnabled(false);
        _subscriptions.Add(
            _heartbeatsCounter->OnHeartbeatReady.Subscribe(this, &HeartbeatService::OnHeartbeatDataReady));
    }
    SetCollectingEnabled(true);
}

void HeartbeatService::SetCollectingEnabled(bool isEnabled)
{
    if (std::exchange(_isCollectingEnabled, isEnabled) == isEnabled)
        return;
    ClearAllStats();
    if (_heartbeatsCounter)
        _heartbeatsCounter->SetEnabled(isEnabled);
    Halvoren::GetLogger().LogInfo(isEnabled ? "HeartbeatService: Collecting started."
                                            : "HeartbeatService: Collecting stopped.");
}

void HeartbeatService::AddCurrencyIncome(const std::string& valueName, float value)
{
    if (_isCollectingEnabled)
        AddTo(_currencyIncomes, valueName, value);
}

void HeartbeatService::AddCurrencyExpense(const std::string& valueName, float value)
{
    if (_isCollectingEnabled)
        AddTo(_currencyExpenses, valueName, value);
}

void HeartbeatService::AddGameSpecificAction(const std::string& action, int count)
{
    if (_isCollectingEnabled)
        AddTo<std::int64_t>(_gameActions, action, std::max(count, 1));
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> listener)
{
    _heartbeatListeners.Add(std::move(listener));
}

void HeartbeatService::ClearAllStats()
{
    _currencyIncomes = {};
    _currencyExpenses = {};
    _gameActions = {};
    if (_heartbeatsCounter)
        _heartbeatsCounter->ResetStats();
}

void HeartbeatService::Dispose()
{
    _subscriptions.Clear();
    SetCollectingEnabled(false);
    _heartbeatListeners.Clear();
    _serviceLocator->Resolve<HeartbeatCurrentValues>()->getters.clear();
}

void HeartbeatService::OnHeartbeatDataReady(HeartbeatData data)
{
    const IUserAnalyticsInfo& user = *_serviceLocator->Resolve<IUserAnalyticsInfo>();
    data.ScreenOrientation = user.ScreenOrientation();
    data.BatteryStatus = user.BatteryStatus();
    data.BatteryLevel = ValueUtility::RoundToDecimal(user.BatteryLevel(), 3);
    for (const auto& [name, getter] : _serviceLocator->Resolve<HeartbeatCurrentValues>()->getters)
        if (getter)
            data.CurrentValues.Set(name, ValueUtility::RoundToDecimal(getter(), 2));
    data.IncomeValues = Rounded(_currencyIncomes);
    data.ExpensesValues = Rounded(_currencyExpenses);
    data.GameSpecificActions = _gameActions;

    _heartbeatListeners.Call(&IAnalyticsHeartbeats::SendHeartbeat, data);
    ClearAllStats();
}

} // namespace sdk
