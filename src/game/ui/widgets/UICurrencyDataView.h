#pragma once

#include "game/services/screens/CurrencyCounter.h"

namespace game {

/// A counter of any one currency. It starts visible, and follows the announced changes while it is.
class UICurrencyDataView final : public CurrencyCounter {
public:
    struct Wiring {
        CurrencyCounter::Wiring counter;
        CurrencyType currencyType{};
    };
    explicit UICurrencyDataView(Wiring wiring);

    void OnCurrencyChangedFast(int amount) { ForceChangeCurrency(amount); }

private:
    void OnCreate() override;
    void OnAnyCurrencyChanged_Handler(CurrencyType type, int amount);
};

} // namespace game
