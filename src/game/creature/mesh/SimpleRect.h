#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace engine {
class RecordReader;
class Texture;
} // namespace engine

namespace game {

/// The rectangle of the body texture that is wrapped round a creature's tube, in UV space.
struct SimpleRect {
    engine::Vector2 MinPoint{0, 0};
    engine::Vector2 MaxPoint{1, 1};
    std::shared_ptr<engine::Texture> PatternMap;

    /// Width over height.
    float Ratio() const { return (MaxPoint.x - MinPoint.x) / (MaxPoint.y - MinPoint.y); }
    /// `countX` values of u, `stepX` of the width apart.
    std::vector<float> GetMapXArray(int countX, float stepX) const;

    void Read(engine::RecordReader& read);
};

} // namespace game
