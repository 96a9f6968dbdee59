#include "sdk/analytics/CommonEvents.h"

#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/HeartbeatService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"

#include <stdexcept>

namespace sdk {

void CommonEvents::NotifyLevelStart(int level, const std::string& levelId, const Parameters& data)
{
    if (auto* service = Resolve<IAnalyticsGameService>())
        service->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data)
{
    if (auto* service = Resolve<IAnalyticsGameService>())
        service->NotifyLevelContinue(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Parameters& data)
{
    if (auto* service = Resolve<IAnalyticsGameService>())
        service->NotifyLevelCompleted(level, levelId, completed, data);
}

void CommonEvents::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                  const Parameters& parameters)
{
    if (auto* service = Resolve<IAnalyticsGameService>())
        service->SendScreenShow(screenName, levelNumber, parameters);
}

void CommonEvents::SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                    std::optional<int> levelNumber, const Parameters& parameters)
{
    if (auto* service = Resolve<IAnalyticsGameService>())
        service->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

void CommonEvents::AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter)
{
    if (!getter || IsBlank(name))
        return;
    auto& getters = Resolve<HeartbeatCurrentValues>()->getters;
    if (std::ranges::any_of(getters, [&](const auto& entry) { return entry.first == name; }))
        throw std::invalid_argument("The currency '" + name + "' already has a current value");
    getters.emplace_back(name, std::move(getter));
}

void CommonEvents::AddCurrencyIncome(const std::string& name, float value)
{
    if (auto* service = Resolve<IHeartbeatService>(); service && value > 0 && !IsBlank(name))
        service->AddCurrencyIncome(name, value);
}

void CommonEvents::AddCurrencyExpense(const std::string& name, float value)
{
    if (auto* service = Resolve<IHeartbeatService>(); service && value > 0 && !IsBlank(name))
        service->AddCurrencyExpense(name, value);
}

void CommonEvents::SetGameSpecificAction(const std::string& name, int count)
{
    if (auto* service = Resolve<IHeartbeatService>(); service && !IsBlank(name))
        service->AddGameSpecificAction(name, count);
}

} // namespace sdk
