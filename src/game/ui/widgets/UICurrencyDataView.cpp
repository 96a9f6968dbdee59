/*
 * Feeds announced currency changes into the inherited counter, starting once the counter has been
 * created and shown.
 */
#include "game/ui/widgets/UICurrencyDataView.h"

#include "game/player/TinyPlayerData.h"

namespace game {

UICurrencyDataView::UICurrencyDataView(Wiring wiring) : CurrencyCounter(wiring.counter, wiring.currencyType, 1) {}

void UICurrencyDataView::OnCreate()
{
    CurrencyCounter::OnCreate();
    Show();
    TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &UICurrencyDataView::OnAnyCurrencyChanged_Handler);
}

void UICurrencyDataView::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount)
{
    // Changes to other currencies, or while the counter is hidden, are skipped.
    if (type == Currency() && IsVisible())
        StartCount(amount);
}

} // namespace game
