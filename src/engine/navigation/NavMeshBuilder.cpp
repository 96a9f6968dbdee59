/*
 * Builds a Detour navigation mesh from colliders by way of Recast. A NavSource copies the
 * triangles below one root, with an area for each, and adds prisms that repaint or cut out what
 * lies inside them. BuildMesh draws all sources into one height field, compacts it, marks the
 * prisms, shrinks the ground by the agent's radius and traces the rest into polygons, which
 * ToDetour packs. The order matters: prisms are marked before the shrinking, so agents also keep
 * their distance from what was cut out. A stage that fails throws through Require, while having
 * nothing to walk on gives a null mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <numeric>

namespace engine::detail {

namespace {

constexpr float CELL_HEIGHT = 0.05f;
constexpr float MAX_SLOPE = 45;
// About 4.2 million cells, which is a square of some 205 units a side at a cell size of 0.1.
constexpr int MAX_CELLS = 2048 * 2048;
constexpr int ROUND_SIDES = 12;

/// Recast keeps 0 for "no area", and where two areas coincide it takes the higher number.
unsigned char ToRecast(int area)
{
    // Area 0 becomes 1 and area 2 becomes 3. ToDetour takes the 1 off again for the flags.
    return area == NOT_WALKABLE_AREA || area < 0 ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

/// The triangles of the prism between a ring of points (clockwise from above) and that ring raised by `rise`.
std::vector<Vector3> Prism(const std::vector<Vector3>& ring, Vector3 rise)
{
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector3 &a = ring[i], &b = ring[(i + 1) % ring.size()];
        // Two triangles for each side. The winding matters, as Rasterize tells tops from
        // undersides by the normal.
        corners.insert(corners.end(), {a, b, b + rise, a, b + rise, a + rise});
        // Both caps are fans around the first point, so the two edges that touch it add nothing.
        // The lower fan runs the other way round to face down. A ring of 4 gives 8 side and 4 cap
        // triangles.
        if (i > 0 && i + 1 < ring.size())
            corners.insert(corners.end(), {ring[0] + rise, a + rise, b + rise, ring[0], b, a});
    }
    return corners;
}

// A visitor for std::visit with an overload for each kind of geometry. The results list three
// corners for each triangle.
struct Triangulate {
    std::vector<Vector3> operator()(const Box& box) const
    {
        const Vector3 x = box.axes[0] * box.halfExtents.x, y = box.axes[1] * box.halfExtents.y,
                      z = box.axes[2] * box.halfExtents.z;
        const Vector3 base = box.center - y;
        return Prism({base - x - z, base - x + z, base + x + z, base + x - z}, y * 2.0f);
    }
    /// As an upright drum, which is all that walking round it needs.
    std::vector<Vector3> operator()(const Capsule& capsule) const
    {
        const Bounds bounds = Shape{capsule}.GetBounds();
        std::vector<Vector3> ring;
        for (int i = 0; i < ROUND_SIDES; ++i) {
            const Vector3 out = Euler(0, 360.0f * static_cast<float>(i) / ROUND_SIDES, 0) * Vec::Forward;
            // Each direction uses the end of the capsule that lies further that way, so a lying
            // capsule gets a long footprint and an upright one a circle.
            const Vector3 end = Dot(capsule.b - capsule.a, out) > 0 ? capsule.b : capsule.a;
            ring.push_back(Vector3(end.x, bounds.min.y, end.z) + out * capsule.radius);
        }
        return Prism(ring, Vec::Up * bounds.Size().y);
    }
    std::vector<Vector3> operator()(const Triangles& mesh) const
    {
        std::vector<Vector3> corners;
        for (const Vector3& corner : mesh.localCorners)
            corners.push_back(TransformPoint(mesh.localToWorld, corner));
        return corners;
    }
};

/// The convex outline of points seen from above.
std::vector<Vector3> Outline(std::vector<Vector3> points)
{
    // Sorting by x, then z, lets the outline be built as two chains: one pass forward along the
    // points and one back.
    std::ranges::sort(points, {}, [](Vector3 p) { return std::pair(p.x, p.z); });
    std::vector<Vector3> outline;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const std::size_t start = outline.size();
        for (const Vector3& point : points) {
            // Drops the last corner while it does not bend the outline outward. Zero counts too,
            // which removes duplicates and points on a straight edge, so the 36 corners of an
            // upright box come down to 4.
            while (outline.size() >= start + 2 &&
                   Cross(outline.back() - outline.end()[-2], point - outline.back()).y <= 0)
                outline.pop_back();
            outline.push_back(point);
        }
        // The end of one chain is the start of the other and would be listed twice. Points on a
        // single line leave fewer than 3 corners, which BuildMesh skips.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

// A box may lean by about 2.5 degrees. Capsules count in any pose, since they are triangulated as
// upright drums; triangle meshes do not, as they may be open or hollow.
bool IsUprightSolid(const Shape& shape)
{
    const Box* box = std::get_if<Box>(&shape.geometry);
    return box ? box->axes[1].y > 0.999f : std::holds_alternative<Capsule>(shape.geometry);
}

// Ties a Recast or Detour object to its own free function, so that it is released when Require
// throws.
template<class T>
auto Own(T* data, void (*free)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(data, free);
}

void Require(bool succeeded, const char* stage)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("The navigation mesh could not be built: {}", stage));
}

void Rasterize(rcContext& context, const NavSource& source, rcHeightfield& field, int climb)
{
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        const Vector3* corner = &source.corners[3 * i];
        const Vector3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
        // Steep and downward triangles are still drawn, without an area: they cannot be walked on
        // but do take up room. A triangle without a surface has a zero normal and ends up here
        // too.
        areas.push_back(normal.y > 0 && Angle(normal, Vec::Up) <= MAX_SLOPE ? ToRecast(source.areas[i]) : RC_NULL_AREA);
    }
    // An empty source has no first corner to point at. Recast reads the corners as plain floats,
    // so Vector3 must stay three floats without padding.
    if (!areas.empty())
        Require(rcRasterizeTriangles(&context, &source.corners[0].x, areas.data(), static_cast<int>(areas.size()),
                                     field, climb),
                "rasterising");
}

NavMeshData ToDetour(rcPolyMesh& polygons, const NavMeshSurface::Wiring& settings)
{
    // Gives each polygon the bit of its engine area: area 3 is stored as 4 and gets 1 << 3 = 8.
    // The flags have 16 bits, which suits areas 0 to 15.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = static_cast<unsigned short>(1 << (polygons.areas[i] - 1));

    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.agentClimb;
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    NavMeshData mesh = Own(dtAllocNavMesh(), dtFreeNavMesh);
    // Packing must come first, as init takes over the block it allocates; the flag makes the mesh
    // free that block.
    Require(dtCreateNavMeshData(&parameters, &data, &size) &&
                dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
            "packing");
    return mesh;
}

} // namespace

NavSource::NavSource(const GameObject& root, const NavMeshSurface::Wiring& settings) : settings(settings)
{
    for (const NavMeshModifierVolume* modifier : root.GetComponentsInChildren<NavMeshModifierVolume>()) {
        const GameObject& host = modifier->Host();
        // The absolute value keeps the half sizes positive under a mirrored scale.
        const Box box{host.Position(), glm::mat3_cast(host.Rotation()),
                      glm::abs(modifier->Size() * host.WorldScale()) / 2.0f};
        const Bounds bounds = Shape{box}.GetBounds();
        // A tilted box becomes the upright prism that encloses it, so it can affect slightly more
        // than the box itself.
        volumes.push_back({Outline(Triangulate()(box)), bounds.min.y, bounds.max.y, modifier->Area()});
    }

    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || !settings.layers.Contains(collider->Host().Layer()))
            continue;
        const auto* modifier = collider->Host().GetComponentInParent<NavMeshModifier>();
        const int area = modifier ? modifier->Area() : WALKABLE_AREA;
        const Shape shape = Shape::Of(*collider);
        const std::vector<Vector3> triangles = std::visit(Triangulate(), shape.geometry);
        corners.insert(corners.end(), triangles.begin(), triangles.end());
        // Only the new entries get this area: 12 triangles after 20 make 32 entries, and the first
        // 20 keep theirs.
        areas.resize(corners.size() / 3, area);

        // Triangles are only a shell, and would leave an island of ground inside every building.
        const Bounds bounds = shape.GetBounds();
        // A forbidden shape also cuts out ground below it where an agent's head would be inside:
        // with height 2 and an underside at 1.5, the cut starts at -0.5. One cell on top covers
        // the rounded-up surface. Other solids taller than the agent lose only their inside, and
        // the cut ends a climb below the top so that the roof stays walkable. Lower ones need no
        // cut, because the filter for low spans removes the ground in them.
        if (area == NOT_WALKABLE_AREA)
            volumes.push_back(
                {Outline(triangles), bounds.min.y - settings.agentHeight, bounds.max.y + CELL_HEIGHT, area});
        else if (IsUprightSolid(shape) && bounds.Size().y > settings.agentHeight)
            volumes.push_back({Outline(triangles), bounds.min.y - CELL_HEIGHT, bounds.max.y - settings.agentClimb,
                               NOT_WALKABLE_AREA});
    }
}

NavMeshData BuildMesh(std::span<const NavSource* const> sources)
{
    NavMeshData none(nullptr, dtFreeNavMesh);
    Bounds bounds{Vector3(INFINITY), Vector3(-INFINITY)};
    for (const NavSource* source : sources)
        for (const Vector3& corner : source->corners)
            bounds.Encapsulate(corner);
    // Without sources or corners the bounds are still infinite, so this also returns before
    // sources.front() would read an empty span.
    if (!IsFinite(bounds.Size()))
        return none;
    // Heights are rounded up to a cell, so the grid sits a hair above the round heights that floors have.
    bounds.min.y = std::floor(bounds.min.y) - 1 + 1e-3f;
    bounds.max.y += 1;

    const NavMeshSurface::Wiring& settings = sources.front()->settings;
    const int width = CeilToInt(bounds.Size().x / settings.cellSize),
              depth = CeilToInt(bounds.Size().z / settings.cellSize);
    if (width < 2 || depth < 2)
        return none;
    // Multiplied in 64 bits, since 100000 by 100000 cells would overflow an int before the
    // comparison.
    Require(std::int64_t{width} * depth <= MAX_CELLS, "it is too large");
    // Both are rounded to the strict side: a height of 1.98 needs 40 cells, and a climb of 0.42
    // allows 8.
    const int height = CeilToInt(settings.agentHeight / CELL_HEIGHT),
              climb = FloorToInt(settings.agentClimb / CELL_HEIGHT);

    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, settings.cellSize,
                                CELL_HEIGHT),
            "the height field");
    for (const NavSource* source : sources)
        Rasterize(context, *source, *field, climb);
    // Takes the area from ground with too little headroom. It has to come before compacting, which
    // keeps only the spans that have an area.
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *open), "compacting");
    // Where volumes overlap the later one wins, except that Recast leaves cells without an area
    // alone, so a hole is never painted over.
    for (const NavSource* source : sources)
        for (const NavSource::Volume& volume : source->volumes)
            if (volume.outline.size() >= 3)
                rcMarkConvexPolyArea(&context, &volume.outline[0].x, static_cast<int>(volume.outline.size()),
                                     volume.bottom, volume.top, ToRecast(volume.area), *open);

    // In cells: regions under 8 are dropped, and those under 400 are merged into a neighbour where
    // possible.
    constexpr int MIN_REGION_CELLS = 8, MERGE_REGION_CELLS = 400;
    constexpr float MAX_EDGE_ERROR_CELLS = 1.1f;
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    // Each call works on the result of the one before. The radius is rounded up to whole cells, so
    // 0.3 at a cell size of 0.25 takes 2 off every edge, and an agent's centre may then follow the
    // border of the mesh.
    Require(rcErodeWalkableArea(&context, CeilToInt(settings.agentRadius / settings.cellSize), *open) &&
                rcBuildRegionsMonotone(&context, *open, 0, MIN_REGION_CELLS, MERGE_REGION_CELLS) &&
                rcBuildContours(&context, *open, MAX_EDGE_ERROR_CELLS, 0, *contours),
            "the regions");
    // Shrinking can use up all the ground, which is an empty mesh and not a failure.
    if (contours->nconts == 0)
        return none;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "the polygons");
    return polygons->npolys > 0 ? ToDetour(*polygons, settings) : std::move(none);
}

} // namespace engine::detail
