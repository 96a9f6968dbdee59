/*
 * Plays tweens and sequences by seeking along a time line. Each step, Advance moves a running
 * tween's clock, and Seek turns the time into a cycle and a place within it. SeekCycle eases that
 * place into a value for `set` or, for a sequence, hands it to SeekItems, which seeks the nested
 * tweens in the same way. The last position is remembered between calls, and Rewind resets it so
 * that a nested tween can play again in the next loop.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

/// Keeps a duration of a whole number of steps from running over through rounding.
constexpr double TOLERANCE = 1e-5;

} // namespace

std::vector<std::unique_ptr<TweenState>>& RunningTweens()
{
    return Immortal<std::vector<std::unique_ptr<TweenState>>>();
}

void TweenState::Callback::operator()() const
{
    if (action && owner.IsAlive())
        Guarded(action);
}

// The reference stays good while the list grows, since each state has its own allocation. A
// negative or NaN duration becomes 0.
TweenState& TweenState::Start(Owner target, float duration)
{
    TweenState& tween = *RunningTweens().emplace_back(std::make_unique<TweenState>());
    tween.target = target;
    tween.duration = duration > 0 ? duration : 0;
    tween.creationFrame = Time::FrameCount();
    return tween;
}

void TweenState::Kill()
{
    Expire();
    for (const Item& item : items)
        if (item.tween)
            item.tween->Kill();
}

void TweenState::Complete()
{
    if (loops != Tween::ENDLESS && !_isAtEnd)
        Seek(TotalDuration(), true);
    // Still needed for an endless tween, which has no end to seek to, and for a nested one, which
    // Seek leaves alive at its end.
    Kill();
}

void TweenState::Adopt(double start, TweenState* tween)
{
    auto& running = RunningTweens();
    const auto slot =
        std::find_if(running.rbegin(), running.rend(), [&](const auto& entry) { return entry.get() == tween; });
    // A null `tween` is turned away by itself, since the search can match the empty slot of an
    // earlier adoption.
    if (!tween || tween == this || slot == running.rend())
        return;
    tween->isNested = true;
    // An endless child would make the sequence's duration infinite.
    if (tween->loops == Tween::ENDLESS)
        tween->loops = 1;
    duration = std::max(duration, start + tween->TotalDuration());
    // upper_bound puts an item behind those with the same start, so they keep the order in which
    // they were added.
    items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), Item{start, std::move(*slot)});
}

void TweenState::Advance()
{
    if (!IsAlive() || !FollowLink())
        return;
    if (!target.IsAlive())
        Kill();
    else if (TotalDuration() > 0 || creationFrame < Time::FrameCount())
        Seek(_time + (isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()), false);
}

bool TweenState::FollowLink()
{
    if (!link)
        return true;
    const bool onDisable = link == Link::KillOnDisable || link == Link::CompleteOnDisable;
    // The count catches a pooled object that was switched off and on again within one step.
    const bool isOff = linked && (!linked->IsActiveInHierarchy() || linked->DeactivationCount() != linkedDeactivations);
    if (linked && !(onDisable && isOff))
        return true;
    if (link == Link::CompleteOnDisable || link == Link::CompleteOnDestroy)
        Complete();
    else
        Kill();
    return false;
}

void TweenState::Seek(double time, bool skipCallbacks)
{
    const bool isAtEnd = time >= TotalDuration() - TOLERANCE;
    if (!IsAlive() || (isAtEnd && _isAtEnd))
        return;
    _time = time;
    // A sequence running backwards can bring a tween that has begun back before its delay; its
    // start value is then restored.
    if (time < delay - TOLERANCE) {
        if (_hasBegun)
            Rewind();
        return;
    }
    _isAtEnd = isAtEnd;
    if (!_hasBegun)
        Begin();

    const double played = std::max(time - delay, 0.0);
    std::int64_t cycle = duration > 0 ? static_cast<std::int64_t>(played / duration) : _cycle;
    // Dividing can give one cycle too many here: 3 loops of 0.5 s give 1.5 / 0.5 = 3, but the last
    // cycle is 2.
    if (isAtEnd)
        cycle = loops - 1;
    const auto isBackwards = [this] { return loopType == LoopType::Yoyo && _cycle % 2 == 1; };

    // A long pause plays through two loops at most.
    if (cycle > _cycle + 2)
        _cycle += (cycle - _cycle - 1) / 2 * 2;
    // Brings each remaining cycle to its own end before the next begins. The skip above is an even
    // number, from cycle 0 to 6 when 7 is due, so Yoyo keeps its direction.
    for (; _cycle < cycle && IsAlive(); ++_cycle) {
        SeekCycle(isBackwards() ? 0 : duration, skipCallbacks);
        if (loopType == LoopType::Restart)
            RewindCycle();
    }
    _cycle = cycle;
    const double inCycle = isAtEnd ? duration : played - static_cast<double>(cycle) * duration;
    // With 0.5 s cycles and 0.7 s played, cycle 1 is at 0.2 s; Yoyo runs it backwards and seeks to
    // 0.3 s.
    SeekCycle(isBackwards() ? duration - inCycle : inCycle, skipCallbacks);

    if (IsAlive())
        onUpdate();
    // Killed before onComplete, so the callback finds the tween already ended. A nested one stays
    // alive for the sequence's next loop.
    if (isAtEnd && IsAlive()) {
        if (!isNested)
            Kill();
        onComplete();
    }
}

void TweenState::Begin()
{
    _hasBegun = true;
    if (get && !hasFrom && target.IsAlive())
        from = get();
    if (isRelative)
        to += from;
    onStart();
}

void TweenState::SeekCycle(double time, bool skipCallbacks)
{
    if (!IsAlive() || !target.IsAlive())
        return;
    if (!set) {
        SeekItems(time, skipCallbacks);
        return;
    }
    const float progress = duration > 0 ? Clamp01(static_cast<float>(time / duration)) : 1;
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
    set(blend ? blend(from, to, eased) : eased == 1 ? to : LerpUnclamped(from, to, eased));
}

void TweenState::SeekItems(double time, bool skipCallbacks)
{
    // Easing bends the sequence's own time: if the ease gives 0.75 halfway through a 2 s cycle,
    // the items are sought to 1.5 s. The clamp keeps an overshooting ease within the cycle.
    if (duration > 0 && time > 0 && time < duration && (curve || ease != Ease::Linear)) {
        const auto progress = static_cast<float>(time / duration);
        time = duration * Clamp01(curve ? curve->Evaluate(progress) : Evaluate(ease, progress));
    }

    // Going back runs from the last item to the first, so where two drive one value the earlier
    // has the final word. Callbacks are not run, only marked as unreached for the next pass
    // forwards.
    if (time < std::exchange(_cycleTime, time)) {
        for (std::size_t i = items.size(); i-- > 0 && IsAlive();) {
            if (items[i].tween && items[i].isReached)
                items[i].tween->Seek(time - items[i].start, true);
            items[i].isReached = time > items[i].start;
        }
        return;
    }
    // Indexes and a fresh size each time, since a callback may add items.
    for (std::size_t i = 0; i < items.size() && items[i].start <= time + TOLERANCE; ++i) {
        if (!IsAlive() || !target.IsAlive())
            return;
        const bool wasReached = std::exchange(items[i].isReached, true);
        if (items[i].tween)
            items[i].tween->Seek(time - items[i].start, skipCallbacks);
        else if (!wasReached && !skipCallbacks)
            Callback(items[i].callback)(); // A copy, since it may add to the sequence.
    }
}

void TweenState::RewindCycle()
{
    if (!IsAlive() || !target.IsAlive())
        return;
    // Otherwise the next cycle, starting near 0, would look like a move backwards.
    _cycleTime = 0;
    for (std::size_t i = items.size(); i-- > 0;)
        if (std::exchange(items[i].isReached, false) && items[i].tween)
            items[i].tween->Rewind();
    if (isAdditive)
        from = get();
}

void TweenState::Rewind()
{
    _cycle = 0;
    _isAtEnd = false;
    // An additive tween keeps the value it has reached and reads a new start when it next begins.
    if (isAdditive)
        _hasBegun = false;
    else if (!set)
        RewindCycle();
    else if (_hasBegun && IsAlive() && target.IsAlive())
        set(blend ? blend(from, to, 0) : from);
}

} // namespace engine::detail
