/*
 * Keeps a currency counter in step with the player data. While enabled it hears changes of any
 * currency, drops those that are not its own, and restarts its count for the rest.
 */
#include "game/ui/widgets/UIGemsDataView.h"

#include "engine/core/Log.h"
#include "game/player/TinyPlayerData.h"

namespace game {

UIGemsDataView::UIGemsDataView(Wiring wiring) : CurrencyCounter(wiring, CurrencyType::CrusherCoins, 2) {}

void UIGemsDataView::OnCreate()
{
    CurrencyCounter::OnCreate();
    _instance = this;
}

void UIGemsDataView::OnEnable()
{
    _subscriptions.Add(
        TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &UIGemsDataView::OnAnyCurrencyChanged_Handler));
}

void UIGemsDataView::OnDisable()
{
    _subscriptions.Clear();
}

void UIGemsDataView::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount)
{
    if (type == Currency())
        OnCurrencyChanged_Handler(amount);
}

void UIGemsDataView::OnCurrencyChanged_Handler(int /*amount*/)
{
    // The old count must end first, or two would run at once. The new one goes by Amount(), not by
    // the announced amount.
    _count.Stop();
    _count = StartCount(Amount());
}

void UIGemsDataView::AddFlyCount(int count)
{
    CurrencyCounter::AddFlyCount(count);
    engine::Log::Info("FLYCOUNT {} {}", FlyCount(), count);
}

} // namespace game
