/*
 * Shows one currency balance as text and moves it to a new value over several frames. The balance
 * itself stays in TinyPlayerData; the counter keeps only the amount it last showed, from which the
 * next count starts. The icon's pulse runs apart from the counting and depends on the number of
 * icons in flight.
 */
#include "game/services/screens/CurrencyCounter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/common/StringEx.h"
#include "game/player/TinyPlayerData.h"

namespace game {

using engine::Time;

CurrencyCounter::CurrencyCounter(Wiring wiring, CurrencyType currency, float countsPerSecond)
    : _wiring(wiring), _currency(currency), _countsPerSecond(countsPerSecond)
{}

void CurrencyCounter::OnCreate()
{
    // The pulse scales relative to this and returns to it, so it is taken before any pulse can
    // run.
    _iconStartScale = Icon().LocalScale();
}

void CurrencyCounter::Show()
{
    StopAllCoroutines();
    _isVisible = true;
    Root().SetActive(true);
    UpdateView();
}

void CurrencyCounter::Hide()
{
    _isVisible = false;
    Root().SetActive(false);
}

void CurrencyCounter::UpdateView()
{
    SetShownAmount(Amount());
}

void CurrencyCounter::OnCurrencyChanged_Handler(int /*amount*/)
{
    StartCount(Amount());
}

void CurrencyCounter::ForceChangeCurrency(int amount)
{
    _wiring.amountText->SetText(StringEx::Kilo(amount));
}

void CurrencyCounter::AddFlyCount(int count)
{
    _flyCount += count;
    const bool shouldBlink = _flyCount > 0;
    // The pulse starts or stops only when the count crosses 0: going from 1 to 2 icons leaves the
    // running one alone, going from 1 to 0 ends it.
    if (std::exchange(_isBlinking, shouldBlink) == shouldBlink)
        return;
    if (shouldBlink) {
        _blink = StartCoroutine(Blink());
    } else {
        _blink.Stop();
        // The pulse can be stopped at any size, so the scale is put back by hand.
        Icon().SetLocalScale(_iconStartScale);
    }
}

void CurrencyCounter::OverrideSorting(int order)
{
    _wiring.canvas->SetSortingOrder(order);
}

int CurrencyCounter::Amount() const
{
    return TinyPlayerData::GetCurrency(_currency);
}

engine::RoutineHandle CurrencyCounter::StartCount(int to)
{
    return StartCoroutine(Count(_shownAmount, to));
}

void CurrencyCounter::SetShownAmount(int amount)
{
    ForceChangeCurrency(amount);
    _shownAmount = amount;
}

engine::Routine CurrencyCounter::Count(int from, int to)
{
    for (float t = 0; t < 1;) {
        // The rate is in whole counts, not units of currency: at 2, a count takes half a second
        // whether it covers 10 or 10000.
        t += _countsPerSecond * Time::DeltaTime();
        SetShownAmount(engine::ToInt(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t)));
        co_await engine::NextFrame();
    }
    // Ends on the exact target, whatever the last step and its rounding gave.
    SetShownAmount(to);
}

engine::Routine CurrencyCounter::Blink()
{
    const double startTime = Time::Now();
    for (;;) {
        co_await engine::EndOfFrame();
        // The absolute sine repeats every PI, which makes blinkSpeed the pulses per second. A
        // blinkScale of 0.3 swings the icon between 1 and 1.3 times its size.
        const float phase = static_cast<float>(Time::Now() - startTime) * engine::PI * _wiring.blinkSpeed;
        Icon().SetLocalScale(_iconStartScale * (1 + _wiring.blinkScale * std::abs(std::sin(phase))));
    }
}

} // namespace game
