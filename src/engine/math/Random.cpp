/*
 * Advances one 64-bit state per Next, which feeds the other draws, so the seed and the order of
 * calls determine the results.
 */
#include "engine/math/Random.h"

namespace engine {

std::uint64_t RandomStream::Next()
{
    // SplitMix64.
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomStream::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to
    // 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float RandomStream::Range(float min, float max)
{
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vector2 RandomStream::InsideUnitCircle()
{
    // Redrawing points outside the circle keeps the spread even, but uses a varying number of
    // draws.
    for (;;)
        if (const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; SqrLength(point) <= 1)
            return point;
}

Vector3 RandomStream::InsideUnitSphere()
{
    for (;;)
        if (const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; SqrLength(point) <= 1)
            return point;
}

RandomStream& Random()
{
    static RandomStream stream;
    return stream;
}

} // namespace engine
