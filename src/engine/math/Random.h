#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// In 0..1, 1 excluded.
    float Value();
    float Range(float min, float max);
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's own stream. What only decorates (particles, scenery) keeps a stream of its own instead.
RandomStream& Random();

} // namespace engine
