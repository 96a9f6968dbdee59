#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Text;
} // namespace engine

namespace game {

enum class CurrencyType;

/// Base of the counters: one balance in compact form, which counts up to a new value and pulses its icon while money
/// flies towards it. The component's own object stays active; the root is a child of it.
class CurrencyCounter : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> icon;
        engine::Ref<engine::Text> amountText;
        engine::Ref<engine::GameObject> moneyParticlesTarget;
        float blinkScale = 0.3f;
        float blinkSpeed = 1; ///< Pulses per second.
    };

    /// Shows the balance at once; a running count or pulse ends.
    void Show();
    void Hide();
    /// Writes the balance without counting.
    void UpdateView();
    /// Counts from the amount last shown to the balance. The argument is ignored.
    virtual void OnCurrencyChanged_Handler(int amount = 0);
    /// Only writes the text: the next count still starts from the amount shown before.
    void ForceChangeCurrency(int amount);
    /// Changes the number of icons in flight; the counter's icon pulses while it is above 0.
    virtual void AddFlyCount(int count);
    void OverrideSorting(int order);

    /// The balance of the counter's currency.
    int Amount() const;
    bool IsVisible() const { return _isVisible; }
    engine::GameObject& Root() const { return *_wiring.root; }
    engine::GameObject& Icon() const { return *_wiring.icon; }
    engine::GameObject& MoneyParticlesTarget() const { return *_wiring.moneyParticlesTarget; }

protected:
    CurrencyCounter(Wiring wiring, CurrencyType currency, float countsPerSecond);

    void OnCreate() override;
    CurrencyType Currency() const { return _currency; }
    int FlyCount() const { return _flyCount; }
    engine::RoutineHandle StartCount(int to);

private:
    void SetShownAmount(int amount);
    engine::Routine Count(int from, int to);
    engine::Routine Blink();

    Wiring _wiring;
    CurrencyType _currency;
    float _countsPerSecond;
    engine::Vector3 _iconStartScale;
    int _shownAmount = 0;
    int _flyCount = 0;
    bool _isVisible = false;
    bool _isBlinking = false;
    engine::RoutineHandle _blink;
};

} // namespace game
