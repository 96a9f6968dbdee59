#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

namespace game {

/// A band of a pattern map: the v of its lowest and of its highest row.
struct PatternBoundingBox {
    engine::Vector2 MinPoint;
    engine::Vector2 MaxPoint;
};

/// The rectangle of the body texture that is wrapped round a creature's tube, in UV space.
struct SimpleRect {
    engine::Vector2 MinPoint{0, 0};
    engine::Vector2 MaxPoint{1, 1};
    /// The path of a texture whose white pixels mark the skin's pattern. None stands for a plain black one.
    std::string PatternMap;
    std::vector<PatternBoundingBox> Patterns;

    /// Width over height.
    float Ratio() const { return (MaxPoint.x - MinPoint.x) / (MaxPoint.y - MinPoint.y); }
    /// `countX` values of u, `stepX` of the width apart.
    std::vector<float> GetMapXArray(int countX, float stepX) const;
    /// Finds `Patterns`: from the bottom up, each run of rows that hold a white pixel, unless it reaches the top.
    void CalculatePatternBorders();

    void Read(engine::RecordReader& read);
};

} // namespace game
