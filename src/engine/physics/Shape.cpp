/*
 * Does the geometry behind queries and contacts: bounds, nearest points, overlaps and box sweeps
 * for boxes, capsules and triangle meshes. Shape's methods visit the stored variant and so pick
 * the overload for its kind. Anything with a capsule rests on Gap, the shortest way from the
 * capsule's core to the other shape, while boxes and triangles are compared by their shadows on
 * separating axes. Meshes are taken one triangle at a time, and their corners are brought into
 * world space at each use.
 */
#include "engine/physics/Shape.h"

#include <array>

namespace engine::detail {

namespace {

struct Triangle {
    std::array<Vector3, 3> corners;

    Vector3 Edge(int i) const { return corners[(i + 1) % 3] - corners[i]; }
    /// Toward the side from which the corners run clockwise.
    Vector3 Normal() const { return Normalize(Cross(Edge(0), Edge(1))); }
};

/// Calls `visit` with each triangle until it answers true.
template<class Visit>
bool AnyTriangle(const Triangles& mesh, Visit visit)
{
    // Corners beyond the last full triple are ignored: of 7, the first 6 make two triangles.
    for (std::size_t first = 0; first + 2 < mesh.localCorners.size(); first += 3) {
        Triangle triangle;
        for (std::size_t i = 0; i < 3; ++i)
            triangle.corners[i] = TransformPoint(mesh.localToWorld, mesh.localCorners[first + i]);
        if (visit(triangle))
            return true;
    }
    return false;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point)
{
    // The share along the segment is the dot product over the squared length: from (0, 0, 0) to
    // (4, 0, 0), the point (1, 3, 0) gives 4 / 16 and so (1, 0, 0).
    return Lerp(a, b, InverseLerp(0, SqrLength(b - a), Dot(point - a, b - a)));
}

Vector3 Closest(const Box& box, Vector3 point)
{
    // Moving the point back by its excess leaves the other coordinates untouched, to the bit.
    const Vector3 offset = point - box.center;
    for (int i = 0; i < 3; ++i) {
        const float along = Dot(offset, box.axes[i]);
        // With half extent 1, a point 3 along the axis moves back by 2 and one at 0.5 stays. One
        // offset serves all three axes, since they are perpendicular and the corrections do not
        // affect each other.
        point -= box.axes[i] * (along - Clamp(along, -box.halfExtents[i], box.halfExtents[i]));
    }
    return point;
}

Vector3 Closest(const Capsule& capsule, Vector3 point)
{
    const Vector3 core = ClosestOnSegment(capsule.a, capsule.b, point);
    return Distance(core, point) <= capsule.radius ? point : core + Normalize(point - core) * capsule.radius;
}

Vector3 Closest(const Triangle& triangle, Vector3 point)
{
    const Vector3 normal = triangle.Normal();
    // A zero normal means there is no face to stand above; the edges then give the answer.
    bool isAbove = normal != Vec::Zero;
    Vector3 closest = triangle.corners[0];
    for (int i = 0; i < 3; ++i) {
        const Vector3 corner = triangle.corners[i];
        // Stays true while the point is on the inner side of the edges seen so far; after all
        // three it projects onto the face.
        isAbove = isAbove && Dot(Cross(triangle.Edge(i), point - corner), normal) >= 0;
        const Vector3 onEdge = ClosestOnSegment(corner, corner + triangle.Edge(i), point);
        if (SqrLength(onEdge - point) < SqrLength(closest - point))
            closest = onEdge;
    }
    return isAbove ? point - normal * Dot(point - triangle.corners[0], normal) : closest;
}

Vector3 Closest(const Triangles& mesh, Vector3 point)
{
    std::optional<Vector3> closest;
    AnyTriangle(mesh, [&](const Triangle& triangle) {
        const Vector3 candidate = Closest(triangle, point);
        if (!closest || SqrLength(candidate - point) < SqrLength(*closest - point))
            closest = candidate;
        return false;
    });
    // A mesh without corners answers with its object's position, as BoundsOf does.
    return closest.value_or(Vector3(mesh.localToWorld[3]));
}

/// The shortest way from a capsule's core to a convex shape.
template<class Convex>
Vector3 Gap(const Capsule& capsule, const Convex& shape)
{
    const auto gapAt = [&](float t) {
        const Vector3 point = Lerp(capsule.a, capsule.b, t);
        return Closest(shape, point) - point;
    };
    // The distance is convex along the core, so the side that the gap leans to holds the minimum.
    float low = 0, high = 1;
    // Twenty halvings narrow t to about a millionth of the core. When the ends coincide, as for a
    // sphere, the loop is skipped and t = 0 serves.
    for (int i = 0; i < 20 && capsule.a != capsule.b; ++i) {
        const float middle = (low + high) / 2;
        (Dot(gapAt(middle), capsule.b - capsule.a) > 0 ? low : high) = middle;
    }
    return gapAt(low);
}

// When the other shape is a capsule too, Closest already accounts for its radius, so one radius is
// compared here. A core that reaches into the shape has a zero gap and touches.
template<class Convex>
bool Touches(const Capsule& capsule, const Convex& shape)
{
    return Length(Gap(capsule, shape)) <= capsule.radius;
}

// Separating axes: two convex solids are apart exactly when their shadows on one of these axes are.

Vector2 Shadow(const Box& box, Vector3 axis)
{
    // The vector times the matrix gives the dot product with each box axis. An unturned box with
    // half extents (1, 2, 3) reaches 2 on the y axis, so a center at y = 5 casts the shadow 3 to
    // 7.
    const float reach = Dot(glm::abs(axis * box.axes), box.halfExtents);
    return Vector2(-reach, reach) + Dot(box.center, axis);
}

Vector2 Shadow(const Triangle& triangle, Vector3 axis)
{
    const auto& [a, b, c] = triangle.corners;
    const auto [low, high] = std::minmax({Dot(a, axis), Dot(b, axis), Dot(c, axis)});
    return {low, high};
}

std::array<Vector3, 3> Edges(const Box& box)
{
    return {box.axes[0], box.axes[1], box.axes[2]};
}

std::array<Vector3, 3> Edges(const Triangle& triangle)
{
    return {Normalize(triangle.Edge(0)), Normalize(triangle.Edge(1)), Normalize(triangle.Edge(2))};
}

std::array<Vector3, 3> Faces(const Box& box)
{
    return Edges(box);
}

std::array<Vector3, 1> Faces(const Triangle& triangle)
{
    return {triangle.Normal()};
}

/// Asks `test` about each axis until it answers false. The target's faces come first.
template<class Solid, class Test>
bool AllAxes(const Box& box, const Solid& target, Test test)
{
    // Two boxes need up to 3 + 3 + 9 = 15 axes, a box and a triangle 13. The order matters to the
    // sweep, where a later axis must beat an earlier one by the allowance to set the normal.
    if (!std::ranges::all_of(Faces(target), test) || !std::ranges::all_of(Faces(box), test))
        return false;
    // Nearly parallel edges give a cross product too short to normalize and are skipped.
    for (const Vector3& edge : Edges(target))
        for (const Vector3& boxEdge : Edges(box))
            if (const Vector3 axis = Cross(edge, boxEdge); SqrLength(axis) > 1e-6f && !test(Normalize(axis)))
                return false;
    return true;
}

template<class Solid>
bool Touches(const Box& box, const Solid& target)
{
    return AllAxes(box, target, [&](Vector3 axis) {
        const Vector2 a = Shadow(box, axis), b = Shadow(target, axis);
        return a.x <= b.y && b.x <= a.y;
    });
}

// Each axis gives the distances at which the shadows start and stop overlapping; the solids meet
// between the latest start and the earliest stop. A mover at 0 to 1 and a target at 5 to 6 with
// speed 1 enter at 4 and leave at 6. Another axis that is left at 3 makes it a miss.
template<class Solid>
std::optional<SweepHit> SweepAgainst(const Solid& target, const Box& mover, Vector3 direction, float maxDistance)
{
    // The allowance closes the cracks between neighbouring solids, and lets the first axis win a tie.
    constexpr float ALLOWANCE = 1e-4f;
    SweepHit hit{-INFINITY, {}};
    float exit = maxDistance;
    const bool meets = AllAxes(mover, target, [&](Vector3 axis) {
        const Vector2 a = Shadow(mover, axis), b = Shadow(target, axis);
        const float speed = Dot(direction, axis);
        // Nothing moves along this axis, so shadows that are apart now stay apart.
        if (std::abs(speed) < 1e-6f)
            return a.x <= b.y + ALLOWANCE && b.x <= a.y + ALLOWANCE;
        const auto [enter, leave] = std::minmax({(b.x - a.y) / speed, (b.y - a.x) / speed});
        if (enter > hit.distance + ALLOWANCE)
            hit = {enter, speed > 0 ? -axis : axis};
        exit = std::min(exit, leave);
        return hit.distance <= exit + ALLOWANCE;
    });
    // A negative distance means that the box overlapped the target from the start, which counts as
    // no hit.
    return meets && hit.distance >= 0 ? std::optional(hit) : std::nullopt;
}

std::optional<SweepHit> SweepAgainst(const Capsule& target, const Box& mover, Vector3 direction, float maxDistance)
{
    // Advances to the plane that separates the two, which a convex shape never crosses.
    Box box = mover;
    float distance = 0;
    for (int i = 0; i < 32 && distance <= maxDistance; ++i) {
        // The gap runs from the capsule's core to the box, so the normal points toward the mover.
        const Vector3 gap = Gap(target, box);
        const float clearance = Length(gap) - target.radius;
        const Vector3 normal = Normalize(gap);
        // Overlapping at the start is no hit; merely touching there is a hit at distance 0.
        if (clearance < 1e-4f)
            return i == 0 && clearance < 0 ? std::nullopt : std::optional(SweepHit{distance, normal});
        const float approach = -Dot(direction, normal);
        // A box that moves away or alongside stays on its side of the plane and cannot arrive.
        if (approach <= 0)
            break;
        // With clearance 2 and an approach of 0.5 for each unit moved, the box may go 4 before it
        // reaches the plane.
        distance += clearance / approach;
        box.center = mover.center + direction * distance;
    }
    return std::nullopt;
}

std::optional<SweepHit> SweepAgainst(const Triangles& mesh, const Box& mover, Vector3 direction, float maxDistance)
{
    std::optional<SweepHit> nearest;
    AnyTriangle(mesh, [&](const Triangle& triangle) {
        // Back faces are skipped. Each hit shortens the reach for the triangles after it, so a
        // later one replaces it when it is nearer, give or take the allowance.
        if (Dot(triangle.Normal(), direction) < 0)
            if (const auto hit = SweepAgainst(triangle, mover, direction, nearest ? nearest->distance : maxDistance))
                nearest = hit;
        return false;
    });
    return nearest;
}

struct OverlapTest {
    bool operator()(const Box& a, const Box& b) const { return Touches(a, b); }
    bool operator()(const Capsule& a, const Box& b) const { return Touches(a, b); }
    bool operator()(const Box& a, const Capsule& b) const { return Touches(b, a); }
    bool operator()(const Capsule& a, const Capsule& b) const { return Touches(a, b); }
    // Two meshes never overlap. This exact overload also settles the choice between the two
    // generic ones, which would both fit.
    bool operator()(const Triangles&, const Triangles&) const { return false; }
    bool operator()(const auto& convex, const Triangles& mesh) const { return (*this)(mesh, convex); }
    bool operator()(const Triangles& mesh, const auto& convex) const
    {
        // The mesh is hollow: a solid wholly inside it and clear of its triangles does not
        // overlap.
        return AnyTriangle(mesh, [&](const Triangle& triangle) { return Touches(convex, triangle); });
    }
};

struct BoundsOf {
    Bounds operator()(const Box& box) const
    {
        Matrix4 pose(box.axes);
        pose[3] = Vector4(box.center, 1);
        return Bounds{-box.halfExtents, box.halfExtents}.Transformed(pose);
    }
    Bounds operator()(const Capsule& capsule) const
    {
        return {glm::min(capsule.a, capsule.b) - capsule.radius, glm::max(capsule.a, capsule.b) + capsule.radius};
    }
    Bounds operator()(const Triangles& mesh) const
    {
        // Starting from a real corner keeps the world's origin from stretching the bounds.
        const Vector3 first =
            TransformPoint(mesh.localToWorld, mesh.localCorners.empty() ? Vec::Zero : mesh.localCorners[0]);
        Bounds bounds{first, first};
        for (const Vector3& corner : mesh.localCorners)
            bounds.Encapsulate(TransformPoint(mesh.localToWorld, corner));
        return bounds;
    }
};

} // namespace

Bounds Shape::GetBounds() const
{
    return std::visit(BoundsOf(), geometry);
}

Vector3 Shape::ClosestPoint(Vector3 point) const
{
    return std::visit([&](const auto& shape) { return Closest(shape, point); }, geometry);
}

bool Shape::Overlaps(const Shape& other) const
{
    return std::visit(OverlapTest(), geometry, other.geometry);
}

std::optional<SweepHit> Shape::Sweep(const Box& mover, Vector3 direction, float maxDistance) const
{
    return std::visit([&](const auto& shape) { return SweepAgainst(shape, mover, direction, maxDistance); }, geometry);
}

} // namespace engine::detail
