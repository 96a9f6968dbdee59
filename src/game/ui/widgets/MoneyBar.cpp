/*
 * Shows the coin balance in short form and, if wired to, bounces a target when the balance
 * changes.
 */
#include "game/ui/widgets/MoneyBar.h"

#include "engine/canvas/Text.h"
#include "game/common/StringEx.h"
#include "game/player/TinyPlayerData.h"

namespace game {

using engine::Tween;

void MoneyBar::OnCreate()
{
    _startScale = _wiring.bounceTarget->LocalScale();
}

void MoneyBar::OnEnable()
{
    _subscriptions.Add(TinyPlayerData::OnCurrencyChanged.Subscribe(this, &MoneyBar::OnCurrencyChanged_Handler));
    // The balance may have changed while the bar was disabled and not subscribed.
    WriteBalance();
}

void MoneyBar::OnDisable()
{
    _subscriptions.Clear();
}

void MoneyBar::OnCurrencyChanged_Handler()
{
    WriteBalance();
    if (!_wiring.shouldBounce)
        return;

    engine::GameObject& target = *_wiring.bounceTarget;
    // Finishes a bounce still running before the next one starts, so that quick changes do not
    // leave two sequences scaling one target.
    _bounce.Complete();
    _bounce =
        engine::Sequence(this)
            .Append(Tween::Scale(target, _wiring.maxScale, _wiring.duration).From(_startScale).SetEase(_wiring.ease))
            .Append(Tween::Scale(target, _startScale, _wiring.duration).SetEase(_wiring.ease));
}

void MoneyBar::WriteBalance()
{
    _wiring.moneyText->SetText(StringEx::Kilo(TinyPlayerData::Coins()));
}

} // namespace game
