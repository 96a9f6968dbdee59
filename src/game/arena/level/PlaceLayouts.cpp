/*
 * Computes flat lists of positions for a grid, an arc and a ring pattern. The grid spreads points
 * edge to edge, while the arc and the rings share the sector and circle helpers. A count of zero
 * adds no points.
 */
#include "game/arena/level/PlaceLayouts.h"

namespace game {

using engine::Vector3;

namespace {

float Share(int index, int count)
{
    // Both ends are included: a count of 3 gives 0, 0.5 and 1. A count of 1 would divide by zero,
    // hence the fixed middle.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
}

/// The middle of one of `count` equal sectors of `angle`.
float SectorMiddle(int index, int count, float angle)
{
    // Four sectors of 360 degrees give 45, 135, 225 and 315, so no point lies on a sector's edge.
    return (static_cast<float>(index) + 0.5f) * angle / static_cast<float>(count);
}

Vector3 OnCircle(Vector3 center, float radius, float yaw)
{
    return Vector3(center.x, 0, center.z) + engine::Euler(0, yaw, 0) * Vector3(0, 0, radius);
}

} // namespace

std::vector<Vector3> GridPlaces(Vector3 center, Vector3 size, int rowCount, int lineCount)
{
    const Vector3 min = center - size / 2.0f;
    std::vector<Vector3> places;
    for (int line = 0; line < lineCount; ++line)
        for (int row = 0; row < rowCount; ++row)
            places.emplace_back(min.x + size.x * Share(row, rowCount), 0, min.z + size.z * Share(line, lineCount));
    return places;
}

std::vector<Vector3> ArcPlaces(Vector3 center, float radius, int count, float angle)
{
    std::vector<Vector3> places;
    // Yaw 0 is +z. An angle of 180 with two places gives -135 and -225, either side of -180, the
    // back.
    for (int i = 0; i < count; ++i)
        places.push_back(OnCircle(center, radius, (360 - angle) * -0.5f - SectorMiddle(i, count, angle)));
    return places;
}

std::vector<Vector3> RingPlaces(Vector3 center, float radius, std::span<const int> counts)
{
    std::vector<Vector3> places;
    for (std::size_t ring = 0; ring < counts.size(); ++ring) {
        const float ringRadius = radius * static_cast<float>(ring + 1) / static_cast<float>(counts.size());
        for (int i = 0; i < counts[ring]; ++i)
            places.push_back(OnCircle(center, ringRadius, SectorMiddle(i, counts[ring], 360)));
    }
    return places;
}

} // namespace game
