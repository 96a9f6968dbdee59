/*
 * Collects collider data per surface, merges it into one Detour mesh and answers point and path
 * queries on that mesh. Surfaces and queries share a single Navigation: adding or removing data
 * only changes its list and version, and the next Query call rebuilds when the version has moved.
 * World points are first snapped to a polygon by Locate, because the path searches start from
 * polygon references.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshQuery.h>

namespace engine {

namespace {

constexpr int MAX_PATH_POLYGONS = 256, MAX_PATH_CORNERS = 64, MAX_SEARCH_NODES = 2048;
/// How far from the mesh a path may begin, and end.
constexpr float START_REACH = 4, END_REACH = 50;

/// The surfaces' data. The mesh is built when it is next asked for, so a run of changes costs one build.
class Navigation {
public:
    void Remove(const NavMeshSurface* surface)
    {
        // A null surface matches every entry. The version moves only if something was removed, so
        // an idle call causes no rebuild.
        if (std::erase_if(_sources, [&](const auto& entry) { return !surface || entry.first == surface; }) > 0)
            ++version;
    }

    void Add(const NavMeshSurface* surface, detail::NavSource source)
    {
        _sources.emplace_back(surface, std::move(source));
        ++version;
    }

    /// Null while the mesh is empty.
    const dtNavMeshQuery* Query()
    {
        // The version is recorded before building, so a build that yields no mesh is not tried
        // again until the data changes.
        if (std::exchange(_builtVersion, version) != version) {
            std::vector<const detail::NavSource*> sources;
            for (const auto& entry : _sources)
                sources.push_back(&entry.second);
            _mesh.reset();
            Guarded([&] { _mesh = detail::BuildMesh(sources); });
            // The query keeps a pointer to the mesh it was given, so it has to be bound again
            // after each replacement.
            if (_mesh)
                _query.init(_mesh.get(), MAX_SEARCH_NODES);
        }
        return _mesh ? &_query : nullptr;
    }

    std::uint64_t version = 0;

private:
    std::vector<std::pair<const NavMeshSurface*, detail::NavSource>> _sources;
    detail::NavMeshData _mesh{nullptr, dtFreeNavMesh};
    dtNavMeshQuery _query;
    std::uint64_t _builtVersion = 0;
};

struct Location {
    // 0 is Detour's null reference: no polygon was found.
    dtPolyRef polygon = 0;
    Vector3 point;
};

dtQueryFilter FilterFor(int areaMask)
{
    dtQueryFilter filter;
    // Detour's flags have 16 bits, so ALL_AREAS (-1) becomes all ones, and a mask for area 3 alone
    // is 8.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

Location Locate(const dtNavMeshQuery& query, Vector3 point, float reach, const dtQueryFilter& filter)
{
    Location location;
    // Half the size of the search box, so a hit near a corner can lie further away than `reach`;
    // SamplePosition therefore checks the distance again.
    const Vector3 extents(reach);
    query.findNearestPoly(&point.x, &extents.x, &filter, &location.polygon, &location.point.x);
    return location;
}

} // namespace

std::uint64_t detail::NavMeshVersion()
{
    // Reads the counter without triggering a build.
    return Immortal<Navigation>().version;
}

int NavMesh::GetAreaFromName(std::string_view name)
{
    if (name == "Walkable")
        return detail::WALKABLE_AREA;
    if (name == "Not Walkable")
        return detail::NOT_WALKABLE_AREA;
    return name == "BaseZone" ? 3 : -1;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask)
{
    const dtNavMeshQuery* query = Immortal<Navigation>().Query();
    if (!query)
        return std::nullopt;
    const Location nearest = Locate(*query, point, maxDistance, FilterFor(areaMask));
    if (nearest.polygon == 0 || Distance(nearest.point, point) > maxDistance)
        return std::nullopt;
    return nearest.point;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to, int areaMask)
{
    const dtNavMeshQuery* query = Immortal<Navigation>().Query();
    if (!query)
        return {};
    const dtQueryFilter filter = FilterFor(areaMask);
    const Location start = Locate(*query, from, START_REACH, filter);
    Location end = Locate(*query, to, START_REACH, filter);
    // The wide search runs only when the near one finds nothing, so a distant goal still gets an
    // end point. The start has no such second try.
    if (end.polygon == 0)
        end = Locate(*query, to, END_REACH, filter);
    if (start.polygon == 0 || end.polygon == 0)
        return {};

    // In plain sight the straight line is the path; a search over large polygons might bend it.
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons{};
    int polygonCount = 0;
    float freeFraction = 0;
    Vector3 wallNormal;
    query->raycast(start.polygon, &start.point.x, &end.point.x, &filter, &freeFraction, &wallNormal.x, polygons.data(),
                   &polygonCount, MAX_PATH_POLYGONS);
    // Detour casts the ray over the ground plane, so an unobstructed ray may still finish on
    // another floor. The last polygon must also be the one where `end` lies.
    if (freeFraction >= 1 && polygonCount > 0 && polygons[static_cast<std::size_t>(polygonCount) - 1] == end.polygon)
        return {start.point, end.point};

    // If the goal cannot be reached, Detour returns polygons leading to the nearest one it found,
    // and the corners below then stop there.
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(), &polygonCount,
                    MAX_PATH_POLYGONS);
    std::array<Vector3, MAX_PATH_CORNERS> corners;
    int cornerCount = 0;
    if (polygonCount > 0)
        query->findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                                nullptr, &cornerCount, MAX_PATH_CORNERS);
    // The count stays 0 when no polygons were found, which gives an empty path.
    return {corners.begin(), corners.begin() + cornerCount};
}

void NavMesh::RemoveAllData()
{
    Immortal<Navigation>().Remove(nullptr);
}

void NavMeshSurface::BuildNavMesh()
{
    // Removing first makes a repeated build replace this surface's entry instead of adding a
    // second one.
    RemoveData();
    Immortal<Navigation>().Add(this, detail::NavSource(Host(), _wiring));
}

void NavMeshSurface::RemoveData()
{
    Immortal<Navigation>().Remove(this);
}

} // namespace engine
