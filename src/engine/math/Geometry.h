#pragma once

// Small geometric values.

#include "engine/math/Math.h"

namespace engine {

/// A rectangle given by its bottom-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min, max;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2.0f; }
    bool Contains(Vector3 p) const { return p == glm::clamp(p, min, max); }
    void Encapsulate(Vector3 p)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    /// The axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Of unit length.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace engine
