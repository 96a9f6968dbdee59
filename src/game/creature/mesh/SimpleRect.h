#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {
class RecordReader;
}

namespace game {

/// The rectangle of the body texture that is wrapped round a creature's tube, in UV space.
struct SimpleRect {
    engine::Vector2 MinPoint{0, 0};
    engine::Vector2 MaxPoint{1, 1};

    /// Width over height.
    float Ratio() const { return (MaxPoint.x - MinPoint.x) / (MaxPoint.y - MinPoint.y); }
    /// `countX` values of u, `stepX` of the width apart.
    std::vector<float> GetMapXArray(int countX, float stepX) const;

    void Read(engine::RecordReader& read);
};

} // namespace game
