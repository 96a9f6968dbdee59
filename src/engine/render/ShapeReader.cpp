/*
 * Turns a record into a mesh by picking a function of Shapes by name and reading that shape's own
 * fields with their defaults. Shapes that are built to a size receive it directly; the others are
 * made by ReadMeasuredShape from their own measures and scaled by the size afterwards. Counts pass
 * through ReadCount, which bounds how fine a mesh a record can ask for.
 */
#include "engine/render/ShapeReader.h"

#include "engine/render/Shapes.h"

namespace engine {

namespace {

constexpr int MAX_COUNT = 128;

int ReadCount(RecordReader& read, std::string_view name, int fallback)
{
    const int count = read.Get(name, fallback);
    if (count < 1 || count > MAX_COUNT)
        read.Fail(name, "must be between 1 and " + std::to_string(MAX_COUNT));
    return count;
}

/// "points", with "smooth" spans of a Catmull-Rom curve in place of each straight one.
template<class Point>
std::vector<Point> ReadPoints(RecordReader& read, std::size_t least)
{
    std::vector<Point> points;
    read.Required("points", points);
    if (points.size() < least)
        read.Fail("points", "must have at least " + std::to_string(least) + " elements");

    const int spans = ReadCount(read, "smooth", 1);
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point b = points[i], c = points[i + 1];
        // The ends have no outer neighbour, so one is mirrored: for b = 0 and c = 1, a is -1. The
        // curve thus leaves the first point straight toward the second.
        const Point a = i > 0 ? points[i - 1] : 2.0f * b - c, d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        // Each span adds its start but not its end, so three points with "smooth" 4 give 2 * 4 + 1
        // = 9. With 1, t is only ever 0 and the points come out unchanged. No span joins the last
        // point to the first, so that edge of an extrusion stays straight.
        for (int span = 0; span < spans; ++span) {
            const float t = static_cast<float>(span) / static_cast<float>(spans);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

MeshData ReadStar(RecordReader& read, Vector3 size)
{
    // "segments" counts the tips, and an inner corner follows each. At size 1 with the default
    // inner share, tips lie 0.5 from the middle and inner corners 0.25, starting with a tip
    // straight up. A single segment leaves two corners, for which Extrusion returns an empty mesh.
    const int corners = ReadCount(read, "segments", 5) * 2;
    const float inner = read.Get("inner", 0.5f);
    std::vector<Vector2> outline;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * PI * static_cast<float>(corner) / static_cast<float>(corners);
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * Vector2(size) * (corner % 2 ? inner : 1) / 2.0f);
    }
    return Shapes::Extrusion(outline, size.z, read.Get("round", 0.0f));
}

/// The shapes that bring their own measures.
MeshData ReadMeasuredShape(RecordReader& read, const std::string& shape)
{
    if (shape == "torus")
        return Shapes::Torus(read.Get("radius", 0.5f), read.Get("thickness", 0.2f), ReadCount(read, "segments", 16),
                             ReadCount(read, "sides", 6), read.Get("arc", 360.0f));
    if (shape == "lathe")
        return Shapes::Lathe(ReadPoints<Vector2>(read, 2), ReadCount(read, "segments", 12));
    if (shape == "extrusion")
        return Shapes::Extrusion(ReadPoints<Vector2>(read, 3), read.Get("depth", 0.2f), read.Get("round", 0.0f));
    if (shape == "tube")
        return Shapes::Tube(ReadPoints<Vector4>(read, 2), ReadCount(read, "segments", 8));
    // No value is returned after this, so the function relies on Fail not coming back.
    read.Fail("shape", "is not a shape: \"" + shape + "\"");
}

} // namespace

MeshData ReadShape(RecordReader& read)
{
    const auto shape = read.Get<std::string>("shape");
    const Vector3 size = read.Get("size", Vec::One);
    if (shape == "sphere")
        return Shapes::Sphere(size, ReadCount(read, "segments", 12), read.Get("from", 0.0f), read.Get("to", 1.0f));
    if (shape == "capsule")
        return Shapes::Capsule(size, ReadCount(read, "segments", 10));
    if (shape == "box")
        return Shapes::Box(size, read.Get("round", 0.0f), ReadCount(read, "steps", 1));
    if (shape == "cylinder")
        return Shapes::Cylinder(size, ReadCount(read, "segments", 12), read.Get("top", 1.0f), read.Get("round", 0.0f));
    if (shape == "cone")
        return Shapes::Cylinder(size, ReadCount(read, "segments", 10), 0, read.Get("round", 0.0f));
    if (shape == "star")
        return ReadStar(read, size);
    if (shape == "plane")
        return Shapes::Plane({size.x, size.z});
    if (shape == "quad")
        return Shapes::Quad({size.x, size.y});

    MeshData mesh = ReadMeasuredShape(read, shape);
    // Scales the finished mesh, so a size of (2, 1, 1) also stretches a torus's thickness along x.
    // The default size of one changes nothing.
    mesh.Transform(Compose({}, {}, size));
    return mesh;
}

} // namespace engine
