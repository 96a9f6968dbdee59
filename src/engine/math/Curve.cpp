/*
 * Builds piecewise cubic curves from sorted keys and evaluates them with Hermite interpolation.
 * Linear starts from the sorting constructor and fills in slopes, and Smooth starts from Linear
 * and softens them. Whatever changes the slopes has to call FindFlatness afterwards, because
 * Evaluate relies on its cached answer.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

float Slope(const Curve::Key& a, const Curve::Key& b)
{
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys))
{
    // Stable, so keys of equal time keep their given order and can form a step; inside the curve,
    // the last of them holds at that time.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    FindFlatness();
}

Curve Curve::Constant(float value)
{
    return Curve({{0, value}, {1, value}});
}

Curve Curve::Linear(std::vector<Key> keys)
{
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve._keys.size(); ++i)
        curve._keys[i - 1].outSlope = curve._keys[i].inSlope = Slope(curve._keys[i - 1], curve._keys[i]);
    curve.FindFlatness();
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys)
{
    Curve curve = Linear(std::move(keys));
    for (Key& key : curve._keys) {
        // The harmonic mean of the two sides keeps each stretch monotonic.
        const bool isEnd = &key == &curve._keys.front() || &key == &curve._keys.back();
        const float product = key.inSlope * key.outSlope;
        // Side slopes 1 and 3 give 2 * 3 / 4 = 1.5. A peak, a valley or a level side gives 0,
        // which also avoids dividing by a zero sum.
        key.inSlope = key.outSlope = isEnd || product <= 0 ? 0 : 2 * product / (key.inSlope + key.outSlope);
    }
    curve.FindFlatness();
    return curve;
}

void Curve::FindFlatness()
{
    // Between two such keys, with finite times and spans, the cubic's terms are a +0 and a zero, so it gives the
    // value plus zero, to the bit.
    const auto isFlatLike = [this](const Key& key) {
        return std::bit_cast<std::uint32_t>(key.value) == std::bit_cast<std::uint32_t>(_keys.front().value) &&
               key.inSlope == 0 && key.outSlope == 0 && std::isfinite(key.time);
    };
    _isFlat = !_keys.empty() && std::isfinite(_keys.front().value) &&
              std::isfinite(_keys.back().time - _keys.front().time) && std::ranges::all_of(_keys, isFlatLike);
    _flatValue = _isFlat ? _keys.front().value + 0.0f : 0;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    // Negated so that a NaN time ends here; the search below would run past the last key with it.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    if (_isFlat)
        return _flatValue;

    // With both ends handled, `next` has a key before it and lies strictly later than `time`, so
    // the span is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

} // namespace engine
