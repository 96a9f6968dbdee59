#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/CurrencyCounter.h"

namespace game {

/// The scene's counter of the arena's coins. It follows every announced change, one count at a time.
class UIGemsDataView final : public CurrencyCounter {
public:
    explicit UIGemsDataView(Wiring wiring);
    static engine::Ref<UIGemsDataView> Instance() { return _instance; }

    void OnCurrencyChanged_Handler(int amount = 0) override;
    void AddFlyCount(int count) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyCurrencyChanged_Handler(CurrencyType type, int amount);

    static inline engine::Ref<UIGemsDataView> _instance;
    engine::RoutineHandle _count;
    engine::Subscriptions _subscriptions;
};

} // namespace game
