#pragma once

#include "game/services/screens/CurrencyCounter.h"

namespace game {

/// The scene's coin counter. It does not listen to the balance: whoever changes the coins tells it when to count.
class UICoinDataView final : public CurrencyCounter {
public:
    explicit UICoinDataView(Wiring wiring);
    static engine::Ref<UICoinDataView> Instance() { return _instance; }

private:
    void OnCreate() override;

    static inline engine::Ref<UICoinDataView> _instance;
};

} // namespace game
