#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

namespace {

float Slope(const Curve::Key& a, const Curve::Key& b)
{
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys))
{
    std::ranges::stable_sort(_keys, {}, &Key::time);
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
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys)
{
    Curve curve = Linear(std::move(keys));
    for (Key& key : curve._keys) {
        // The harmonic mean of the two sides keeps each stretch monotonic.
        const bool isEnd = &key == &curve._keys.front() || &key == &curve._keys.back();
        const float product = key.inSlope * key.outSlope;
        key.inSlope = key.outSlope = isEnd || product <= 0 ? 0 : 2 * product / (key.inSlope + key.outSlope);
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

} // namespace engine
