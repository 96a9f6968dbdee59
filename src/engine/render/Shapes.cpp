/*
 * Builds meshes from a few shared steps. Spheres, capsules, cylinders, lathes and full rings
 * become a profile of (radius, y) points that Revolve turns about y; extrusions and tubes lay down
 * rows of their own, and the box joins eight corners. Rows are covered by JoinRows, and every
 * triangle passes through AddTriangle, which winds it by its normals and drops it if flat.
 * Vertices must therefore be complete before they are joined, and the builders may repeat points
 * freely where an edge should look sharp or a row shrinks to a pole.
 */
#include "engine/render/Shapes.h"

#include <numeric>

namespace engine {

namespace {

using Index = std::uint32_t;

/// The cosine of the sharpest bend in a profile or an outline that is still shaded smoothly.
constexpr float CREASE_COSINE = 0.55f;

Index AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv)
{
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<Index>(mesh.vertices.size() - 1);
}

/// Winds the triangle to face the way of its normals, and leaves out one that has no area.
void AddTriangle(MeshData& mesh, Index a, Index b, Index c)
{
    const Vector3 ab = mesh.vertices[b] - mesh.vertices[a], ac = mesh.vertices[c] - mesh.vertices[a];
    const Vector3 face = Cross(ab, ac);
    // The limit grows with the edges, so small shapes keep their triangles. This is what removes
    // the flat halves of quads at a pole and the empty quads between two vertices at the same
    // place.
    if (Length(face) <= 1e-5f * (SqrLength(ab) + SqrLength(ac)))
        return;
    if (Dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, Index a, Index b, Index c, Index d)
{
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// Covers a mesh whose vertices are rows of `columns`.
void JoinRows(MeshData& mesh, Index columns)
{
    // With three columns and six vertices it makes the quads 0, 1, 4, 3 and 1, 2, 5, 4; vertex 2
    // ends its row and is skipped. It starts at vertex 0 and takes in the whole mesh, so it must
    // run before anything that is not a row is added.
    for (Index at = 0; at + columns < mesh.vertices.size(); ++at)
        if ((at + 1) % columns != 0)
            AddQuad(mesh, at, at + 1, at + 1 + columns, at + columns);
}

Vector2 OnCircle(float turns)
{
    return {std::cos(turns * 2 * PI), std::sin(turns * 2 * PI)};
}

float Fraction(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

float Cross2(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// The outward normal of an edge of a counter-clockwise outline.
Vector2 EdgeNormal(Vector2 from, Vector2 to)
{
    // Turns the edge a quarter clockwise: one running along +x gets (0, -1), away from the inside
    // on its left.
    return Normalize(Vector2(to.y - from.y, from.x - to.x));
}

/// Without repeated points.
std::vector<Vector2> CounterClockwise(std::vector<Vector2> points)
{
    // Removes neighbours only. A first point repeated at the end survives, which Lathe uses to
    // recognise a ring and Extrusion removes itself.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    float area = 0;
    // Sums twice the signed area, with the last point joined to the first; a negative sum means
    // clockwise.
    for (std::size_t i = 0; i < points.size(); ++i)
        area += Cross2(points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

struct ProfilePoint {
    Vector2 position, normal;
};

/// One point for a gentle bend, and one for each side of a sharp one.
void AddBend(std::vector<ProfilePoint>& points, Vector2 position, Vector2 normalBefore, Vector2 normalAfter)
{
    // A bend of 45 degrees has a cosine of 0.71 and shares one averaged normal; one of 90 degrees
    // has 0 and gets two points, so the light breaks at the edge.
    if (glm::dot(normalBefore, normalAfter) > CREASE_COSINE)
        points.push_back({position, Normalize(normalBefore + normalAfter)});
    else
        points.insert(points.end(), {{position, normalBefore}, {position, normalAfter}});
}

/// Turns (radius, y) points about y and closes an open end with a disc.
MeshData Revolve(std::vector<ProfilePoint> profile, int segments)
{
    segments = std::max(segments, 3);
    const Vector2 first = profile.front().position, last = profile.back().position;
    // Expects the profile to run from bottom to top, since the first end gets a disc facing down
    // and the last one facing up. The rim point is repeated with the disc's normal to keep the
    // edge sharp. Equal ends mean a closed ring, which needs no discs.
    if (first != last && first.x > 1e-5f)
        profile.insert(profile.begin(), {{{0, first.y}, {0, -1}}, {first, {0, -1}}});
    if (first != last && last.x > 1e-5f)
        profile.insert(profile.end(), {{last, {0, 1}}, {{0, last.y}, {0, 1}}});

    const auto [low, high] = std::ranges::minmax(profile, {}, [](const ProfilePoint& p) { return p.position.y; });
    MeshData mesh;
    for (const auto& [position, normal] : profile) {
        const float radius = position.x > 1e-5f ? position.x : 0;
        // The last column repeats the first at exactly the same place, thanks to the remainder,
        // but with u = 1 instead of 0, so a texture does not run backwards across the seam.
        for (int side = 0; side <= segments; ++side) {
            // The seam is at the back, so that u = 0.5 faces forward.
            const Vector2 turn = OnCircle(Fraction(side % segments, segments) - 0.25f);
            AddVertex(mesh, {turn.x * radius, position.y, turn.y * radius},
                      {turn.x * normal.x, normal.y, turn.y * normal.x},
                      {Fraction(side, segments), InverseLerp(low.position.y, high.position.y, position.y)});
        }
    }
    JoinRows(mesh, segments + 1);
    return mesh;
}

/// Latitudes are in turns: -0.25 is the bottom of the circle and 0.25 its top.
void AddArc(std::vector<ProfilePoint>& profile, Vector2 center, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = OnCircle(Lerp(from, to, Fraction(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

MeshData Scaled(MeshData mesh, Vector3 scale)
{
    mesh.Transform(Compose({}, {}, scale));
    return mesh;
}

/// Cuts ears off a counter-clockwise outline; returns three corners for each triangle.
std::vector<Index> Triangulate(std::span<const Vector2> outline)
{
    std::vector<Index> left(outline.size()), corners;
    std::iota(left.begin(), left.end(), 0u);
    // Stops after a full round without an ear, so an outline that crosses itself ends with part
    // uncovered instead of looping forever. A square gives two triangles, or six corners.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const Index ear[] = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](Index other) {
            const Vector2& p = outline[other];
            // Points at the ear's own corners do not block it, which also admits another outline
            // point at the same place. Points on its edges do.
            return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
                   Cross2(a - c, p - c) >= 0;
        };
        if (Cross2(b - a, c - b) > 0 && std::ranges::none_of(left, isInside)) {
            corners.insert(corners.end(), std::begin(ear), std::end(ear));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return corners;
}

/// A box as eight octants of a sphere, pulled apart and joined by strips and faces.
class RoundedBox {
public:
    RoundedBox(Vector3 size, float round, int steps) : _size(size), _round(round), _steps(steps) {}

    MeshData Build()
    {
        for (int octant = 0; octant < 8; ++octant) {
            AddCorner(octant);
            for (int axis = 0; axis < 3; ++axis)
                AddEdgeAndFace(octant, axis);
        }
        // Moves the mesh out while the known indices remain, so an instance can build only once.
        return std::move(_mesh);
    }

private:
    void AddCorner(int octant)
    {
        // Walks a triangular grid whose three weights add up to the steps, giving steps * steps
        // triangles. With one step that is a single triangle, and without rounding its corners
        // coincide and AddTriangle drops it.
        for (int x = 0; x < _steps; ++x) {
            for (int y = 0; x + y < _steps; ++y) {
                const int z = _steps - x - y;
                const Index b = At(octant, {x + 1, y, z - 1}), c = At(octant, {x, y + 1, z - 1});
                AddTriangle(_mesh, At(octant, {x, y, z}), b, c);
                if (z > 1)
                    AddTriangle(_mesh, b, c, At(octant, {x + 1, y + 1, z - 2}));
            }
        }
    }

    void AddEdgeAndFace(int octant, int axis)
    {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Only the octant on the low side of the axis lays the strip, so each of the twelve edges
        // is made once. The weight along the axis is 0 there, which is the border of both corners.
        for (int step = 0; step < _steps && !(octant >> axis & 1); ++step) {
            glm::ivec3 from(0), to(0);
            from[u] = step, from[v] = _steps - step;
            to[u] = step + 1, to[v] = _steps - step - 1;
            const int across = octant | 1 << axis;
            AddQuad(_mesh, At(octant, from), At(octant, to), At(across, to), At(across, from));
        }
        // Likewise, one octant in four lays the face across this axis, which gives two faces for
        // each axis.
        if (!(octant >> u & 1) && !(octant >> v & 1)) {
            glm::ivec3 pole(0);
            pole[axis] = _steps;
            AddQuad(_mesh, At(octant, pole), At(octant | 1 << u, pole), At(octant | 1 << u | 1 << v, pole),
                    At(octant | 1 << v, pole));
        }
    }

    /// The vertex of an octant whose normal leans toward each axis by `weights`.
    Index At(int octant, glm::ivec3 weights)
    {
        // The third weight follows from the other two, so it is not in the key. Corners, strips
        // and faces find the same vertices here, which closes the surface and shades it smoothly.
        const auto [entry, isNew] = _known.try_emplace({octant, weights.x, weights.y}, 0);
        if (isNew) {
            const Vector3 sign(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1);
            const Vector3 normal = Normalize(Vector3(weights)) * sign;
            // The corner of a smaller inner box plus the rounding: for a size of 1 and a round of
            // 0.1, a normal along +z gives z = 0.4 + 0.1 and leaves x at 0.4 from the middle.
            const Vector3 position = (_size / 2.0f - _round) * sign + normal * _round;
            const Vector3 p = position / glm::max(_size, 1e-6f);
            const Vector2 uv = weights.y >= std::max(weights.x, weights.z) ? Vector2(p.x, p.z)
                               : weights.z >= weights.x                    ? Vector2(-sign.z * p.x, p.y)
                                                                           : Vector2(sign.x * p.z, p.y);
            entry->second = AddVertex(_mesh, position, normal, uv + 0.5f);
        }
        return entry->second;
    }

    Vector3 _size;
    float _round;
    int _steps;
    MeshData _mesh;
    std::map<std::array<int, 3>, Index> _known;
};

MeshData Rectangle(Vector3 right, Vector3 up, Vector3 normal)
{
    MeshData mesh;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
        AddVertex(mesh, right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv);
    JoinRows(mesh, 2);
    return mesh;
}

} // namespace

MeshData Shapes::Sphere(Vector3 size, int segments, float from, float to)
{
    // Turns a share of the height into a latitude in turns: 0 gives -0.25, 0.5 gives 0 and 1 gives
    // 0.25. A whole sphere spans 0.5, so 12 segments make 6 steps; the small subtraction below
    // keeps a rounding error from making a seventh. Revolve closes a cut with a disc.
    const auto latitude = [](float height) { return std::asin(Clamp01(height) * 2 - 1) / (2 * PI); };
    const float span = latitude(to) - latitude(from);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {}, 0.5f, latitude(from), latitude(to),
           std::max(2, CeilToInt(span * static_cast<float>(segments) - 0.01f)));
    return Scaled(Revolve(std::move(profile), segments), size);
}

MeshData Shapes::Capsule(Vector3 size, int segments)
{
    const float radius = std::max(std::min({size.x, size.y, size.z}) / 2, 1e-4f);
    const int steps = std::max(2, (segments + 2) / 4);
    std::vector<ProfilePoint> profile;
    // Both arcs end at the equator, and joining their rows makes the straight side between them. A
    // size of (2, 4, 1) gives a radius of 0.5 with centres at -1.5 and 1.5, and the final scale
    // then widens x by 2. The least radius keeps that division from being by zero.
    AddArc(profile, {0, radius - size.y / 2}, radius, -0.25f, 0, steps);
    AddArc(profile, {0, size.y / 2 - radius}, radius, 0, 0.25f, steps);
    return Scaled(Revolve(std::move(profile), segments), {size.x / 2 / radius, 1, size.z / 2 / radius});
}

MeshData Shapes::Box(Vector3 size, float round, int steps)
{
    round = Clamp(round, 0, std::min({size.x, size.y, size.z}) / 2);
    return RoundedBox(size, round, round > 0 ? std::max(steps, 1) : 1).Build();
}

MeshData Shapes::Cylinder(Vector3 size, int segments, float top, float round)
{
    const float radius = std::max(size.x / 2, 1e-4f);
    const Vector2 low(radius, -size.y / 2), high(radius * top, size.y / 2);
    const Vector2 normal = EdgeNormal(low, high), along = Normalize(high - low);
    round = Clamp(round, 0, std::min(radius, size.y / 2));

    // The side stops short of both rims by the rounding, and the points added below sit on the
    // flat ends, so a single sloped strip with blended normals stands for the round edge. With no
    // rounding these two rows are the whole side, and a top of 0 makes a cone.
    std::vector<ProfilePoint> profile{{low + along * round, normal}, {high - along * round, normal}};
    if (round > 0) {
        profile.insert(profile.begin(), {{low.x - round, low.y}, {0, -1}});
        profile.push_back({{std::max(high.x - round, 0.0f), high.y}, {0, 1}});
    }
    return Scaled(Revolve(std::move(profile), segments), {1, 1, size.z / 2 / radius});
}

MeshData Shapes::Torus(float radius, float thickness, int segments, int sides, float arc)
{
    segments = std::max(segments, 2);
    sides = std::max(sides, 3);
    if (arc < 360) {
        std::vector<Vector4> path;
        for (int step = 0; step <= segments; ++step) {
            // Centres the arc on +z, where the turn is 0; an arc of 180 runs from -x to +x.
            const Vector2 turn = OnCircle((Fraction(step, segments) - 0.5f) * arc / 360) * radius;
            path.emplace_back(turn.y, 0, turn.x, thickness / 2);
        }
        return Tube(path, sides);
    }
    std::vector<ProfilePoint> profile;
    AddArc(profile, {radius, 0}, thickness / 2, 0, 1, sides);
    // Cosine and sine of a full turn may miss the start by a rounding error, and Revolve needs
    // exactly equal ends to leave out the discs.
    profile.back() = profile.front();
    return Revolve(std::move(profile), segments);
}

MeshData Shapes::Lathe(std::span<const Vector2> profile, int segments)
{
    if (profile.size() < 2)
        return {};
    std::vector<Vector2> points(profile.begin(), profile.end());
    const bool isRing = points.front() == points.back();
    // Leads an open profile to the axis at both ends, so it closes itself: (1, 0), (1, 2) becomes
    // (0, 0), (1, 0), (1, 2), (0, 2), a cylinder. It may be given from top to bottom as well, as
    // the points are put in order below.
    if (!isRing) {
        points.insert(points.begin(), Vector2(0, profile.front().y));
        points.emplace_back(0, profile.back().y);
    }
    points = CounterClockwise(std::move(points));
    const std::size_t last = points.size() - 1;
    if (last == 0)
        return {};

    std::vector<ProfilePoint> shaded;
    for (std::size_t i = 0; i <= last; ++i) {
        // These are the starts of the edges before and after the point. A ring wraps round,
        // skipping its repeated point; an open end uses its single edge for both.
        const std::size_t before = i > 0 ? i - 1 : isRing ? last - 1 : 0;
        const std::size_t after = i < last ? i : isRing ? 0 : last - 1;
        AddBend(shaded, points[i], EdgeNormal(points[before], points[before + 1]),
                EdgeNormal(points[after], points[after + 1]));
        // A blunt end on the axis is a pole, not a point.
        if (ProfilePoint& end = shaded.back(); end.position.x == 0 && std::abs(end.normal.y) > 0.75f)
            end.normal = {0, Sign(end.normal.y)};
    }
    return Revolve(std::move(shaded), segments);
}

MeshData Shapes::Extrusion(std::span<const Vector2> outline, float depth, float round)
{
    std::vector<Vector2> points = CounterClockwise({outline.begin(), outline.end()});
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    if (points.size() < 3)
        return {};
    round = Clamp(round, 0, depth / 2);

    Bounds bounds{{points[0], 0}, {points[0], 0}};
    std::vector<Vector2> face;
    std::vector<ProfilePoint> rim, faceRim;
    // Goes one past the end so that the rim returns to its first point.
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const auto point = [&](std::size_t ahead) { return points[(i + points.size() - 1 + ahead) % points.size()]; };
        const Vector2 before = EdgeNormal(point(0), point(1)), after = EdgeNormal(point(1), point(2));
        // Moves both neighbouring edges in by the rounding: at a right angle the normals (0, -1)
        // and (1, 0) shift the corner by it in x and in y. The floor of 0.3 keeps a sharp tip from
        // shooting far inward.
        const Vector2 inset = point(1) - (before + after) * (round / std::max(1 + glm::dot(before, after), 0.3f));
        bounds.Encapsulate({point(1), 0});
        AddBend(rim, point(1), before, after);
        // A sharp corner put two points in the rim, and the inset row needs as many, or JoinRows
        // would pair the wrong columns.
        faceRim.resize(rim.size(), {inset, {}});
        if (i < points.size())
            face.push_back(inset);
    }

    MeshData mesh;
    const auto add = [&](Vector2 position, float z, Vector3 normal) {
        return AddVertex(mesh, {position, z}, normal,
                         (position - Vector2(bounds.min)) / glm::max(Vector2(bounds.Size()), 1e-6f));
    };
    const auto addRow = [&](const std::vector<ProfilePoint>& row, float z, float normalZ) {
        for (const auto& [position, normal] : row)
            add(position, z, {normal, normalZ});
    };
    if (round > 0)
        addRow(faceRim, -depth / 2, -1);
    addRow(rim, round - depth / 2, 0);
    addRow(rim, depth / 2 - round, 0);
    if (round > 0)
        addRow(faceRim, depth / 2, 1);
    JoinRows(mesh, static_cast<Index>(rim.size()));

    // Uses the full outline, as the inset one may cross itself where it is narrow. Both have the
    // same order, so the corners index the face's vertices too.
    const std::vector<Index> corners = Triangulate(points);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<Index>(mesh.vertices.size());
        for (const Vector2& position : face)
            add(position, side * depth / 2, {0, 0, side});
        for (std::size_t i = 0; i < corners.size(); i += 3)
            AddTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
    return mesh;
}

MeshData Shapes::Tube(std::span<const Vector4> path, int segments)
{
    MeshData mesh;
    if (path.size() < 2)
        return mesh;
    segments = std::max(segments, 3);
    const int last = static_cast<int>(path.size()) - 1;

    Quaternion frame = LookRotation(Vector3(path[1] - path[0]));
    // `lean` tilts the normals along the path: -1 and 1 are the tips.
    const auto addRing = [&](Vector3 center, float radius, float lean, float v) {
        for (int side = 0; side <= segments; ++side) {
            const Vector2 turn = OnCircle(Fraction(side % segments, segments) - 0.25f);
            AddVertex(mesh, center + frame * Vector3(turn * radius, 0),
                      frame * Vector3(turn * std::sqrt(1 - lean * lean), lean), {Fraction(side, segments), v});
        }
    };
    for (int i = 0; i <= last; ++i) {
        // Takes the direction from the neighbours on both sides, or from the one there is at an
        // end, so a ring at a bend stands midway between the two spans.
        const Vector4 change = path[std::min(i + 1, last)] - path[std::max(i - 1, 0)];
        const Vector3 center(path[i]), direction = Normalize(Vector3(change));
        const Vector3 bulge = direction * path[i].w * 0.6f;
        // Turns the last frame just as far as the new direction asks, so the sides do not twist
        // along the path.
        frame = FromToRotation(frame * Vec::Forward, direction) * frame;
        if (i == 0)
            addRing(center - bulge, 0, -1, 0);
        // Normals lean against the growth of the radius: a radius that falls by 0.5 over a length
        // of 1 leans them forward by 0.45. The clamp keeps the root in addRing from a negative
        // number.
        addRing(center, path[i].w, Clamp(-Normalize(change).w, -1, 1), Fraction(i, last));
        if (i == last)
            addRing(center + bulge, 0, 1, 1);
    }
    JoinRows(mesh, segments + 1);
    return mesh;
}

MeshData Shapes::Plane(Vector2 size)
{
    return Rectangle(Vec::Right * size.x, Vec::Forward * size.y, Vec::Up);
}

MeshData Shapes::Quad(Vector2 size)
{
    return Rectangle(Vec::Right * size.x, Vec::Up * size.y, Vec::Back);
}

} // namespace engine
