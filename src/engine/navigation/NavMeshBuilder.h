#pragma once

// Turns colliders into a navigation mesh. Not for use outside this folder.

#include "engine/math/Geometry.h"
#include "engine/navigation/NavMesh.h"

class dtNavMesh;

namespace engine::detail {

inline constexpr int WALKABLE_AREA = 0;
inline constexpr int NOT_WALKABLE_AREA = 1;

/// The geometry of one surface as it stood when it was built.
struct NavSource {
    /// An upright prism that gives its area to the mesh inside it.
    struct Volume {
        std::vector<Vector3> outline; ///< Convex, seen from above.
        float bottom = 0, top = 0;
        int area = WALKABLE_AREA;
    };

    NavSource(const GameObject& root, const NavMeshSurface::Wiring& settings);

    NavMeshSurface::Wiring settings;
    std::vector<Vector3> corners; ///< Three for each triangle.
    std::vector<int> areas;       ///< One for each triangle.
    std::vector<Volume> volumes;
};

using NavMeshData = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// One mesh for all the sources, with the first one's settings. Null when there is nothing to walk on. A polygon's
/// flags are its area's bit.
NavMeshData BuildMesh(std::span<const NavSource* const> sources);

/// Changes whenever the mesh does.
std::uint64_t NavMeshVersion();

} // namespace engine::detail
