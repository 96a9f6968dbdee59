#pragma once

// A collider's shape in world space, and the exact tests between shapes. There is no collision margin, and a box that
// is square to the axes gives points and normals without rounding noise across them.

#include "engine/math/Geometry.h"

#include <optional>
#include <span>
#include <variant>

namespace engine {

class Collider;

namespace detail {

struct Box {
    Vector3 center;
    glm::mat3 axes{1};
    Vector3 halfExtents;
};

/// Everything within `radius` of a segment; a sphere when its ends meet.
struct Capsule {
    Vector3 a, b;
    float radius = 0;
};

struct Triangles {
    std::span<const Vector3> localCorners;
    Matrix4 localToWorld;
};

struct SweepHit {
    float distance = 0;
    Vector3 normal;
};

struct Shape {
    std::variant<Box, Capsule, Triangles> geometry;

    static Shape Of(const Collider& collider);

    Bounds GetBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// Touching counts. Two triangle surfaces never overlap.
    bool Overlaps(const Shape& other) const;
    /// Where `mover` first touches this shape on its way along a unit direction; a ray is a box of no size. Nothing
    /// when it starts inside.
    std::optional<SweepHit> Sweep(const Box& mover, Vector3 direction, float maxDistance) const;
};

} // namespace detail
} // namespace engine
