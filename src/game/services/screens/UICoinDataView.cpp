/*
 * Sets up the coin counter, whose counts take half a second, and publishes it as the shared
 * instance.
 */
#include "game/services/screens/UICoinDataView.h"

#include "game/common/Enums.h"

namespace game {

UICoinDataView::UICoinDataView(Wiring wiring) : CurrencyCounter(wiring, CurrencyType::Coins, 2) {}

void UICoinDataView::OnCreate()
{
    CurrencyCounter::OnCreate();
    _instance = this;
}

} // namespace game
