/*
 * Thins a mesh by laying a grid over its bounds, moving the vertices of a cell onto the outermost
 * of them and dropping the triangles that collapse or repeat. Coarsen widens the cells step by
 * step until few enough indices are left, and UseCoarseMeshes puts the result into the renderers
 * below an object, through a cache with one living copy for each source mesh.
 */
#include "engine/render/CoarseMesh.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <set>

namespace engine {

namespace {

constexpr float KEPT_SHARE = 0.16f;
// Cells along each side of a mesh's bounds.
constexpr int FINEST_GRID = 12;
constexpr int COARSEST_GRID = 2;

/// For each vertex, the one that stands for its cell.
std::vector<std::uint32_t> FindLeaders(const std::vector<Vector3>& vertices, int grid)
{
    // Needs at least one vertex. Coarsen does not come here with an empty index list, since 0
    // indices are not more than the 0 allowed.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vector3& vertex : vertices)
        bounds.Encapsulate(vertex);
    // The lower limit keeps a flat mesh, with no size along one axis, from dividing by zero.
    const Vector3 cellSize = glm::max(bounds.Size(), Vector3(1e-4f)) / static_cast<float>(grid);
    const auto cellOf = [&](Vector3 vertex) {
        // A vertex on the upper face comes out at `grid` itself, such as 12 of 12, and is pulled
        // back into the last cell, 11.
        const glm::ivec3 cell = glm::min(glm::ivec3((vertex - bounds.min) / cellSize), glm::ivec3(grid - 1));
        return (cell.x * grid + cell.y) * grid + cell.z;
    };

    std::map<int, std::uint32_t> leaderOfCell;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        std::uint32_t& leader = leaderOfCell.try_emplace(cellOf(vertices[i]), i).first->second;
        if (Distance(vertices[i], bounds.Center()) > Distance(vertices[leader], bounds.Center()))
            leader = i;
    }
    std::vector<std::uint32_t> leaders;
    for (const Vector3& vertex : vertices)
        leaders.push_back(leaderOfCell[cellOf(vertex)]);
    return leaders;
}

/// Vertices keep their own colours and normals; the triangles that collapse or coincide go.
MeshData SnapToGrid(const MeshData& mesh, int grid)
{
    const std::vector<std::uint32_t> leaders = FindLeaders(mesh.vertices, grid);
    MeshData snapped = mesh;
    for (std::size_t i = 0; i < leaders.size(); ++i)
        snapped.vertices[i] = mesh.vertices[leaders[i]];
    snapped.indices.clear();
    snapped.subMeshes.clear();

    // One set serves all slots, so a triangle that coincides with one of an earlier slot stays
    // only there.
    std::set<std::array<std::uint32_t, 3>> kept;
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const SubMesh source = mesh.GetSubMesh(slot);
        const auto first = static_cast<std::uint32_t>(snapped.indices.size());
        for (std::uint32_t i = 0; i < source.indexCount; i += 3) {
            const std::uint32_t* corner = &mesh.indices[source.firstIndex + i];
            std::array key{leaders[corner[0]], leaders[corner[1]], leaders[corner[2]]};
            // With the smallest leader in front, 7 2 5 and 2 5 7 are the same triangle, while 2 7
            // 5, which faces the other way, stays its own.
            std::ranges::rotate(key, std::ranges::min_element(key));
            if (key[0] != key[1] && key[1] != key[2] && key[2] != key[0] && kept.insert(key).second)
                snapped.indices.insert(snapped.indices.end(), corner, corner + 3);
        }
        // Added even when nothing is left of it, so that the slots keep their numbers and thus
        // their materials.
        snapped.subMeshes.push_back({first, static_cast<std::uint32_t>(snapped.indices.size()) - first});
    }
    return snapped;
}

std::shared_ptr<Mesh> CoarseCopyOf(const std::shared_ptr<Mesh>& mesh)
{
    static std::map<std::weak_ptr<Mesh>, std::weak_ptr<Mesh>, std::owner_less<>> copies;
    // The cache owns neither side, so a copy goes once its last user lets go of it.
    std::erase_if(copies, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Mesh> copy = copies[mesh].lock();
    if (!copy)
        copies[mesh] = copy = std::make_shared<Mesh>(Coarsen(mesh->Data(), KEPT_SHARE));
    return copy;
}

} // namespace

MeshData Coarsen(const MeshData& mesh, float share)
{
    const float allowed = share * static_cast<float>(mesh.indices.size());
    MeshData coarse = mesh;
    // Each try starts from the full mesh. Of 3000 indices, a share of 0.16 allows 480; if even the
    // coarsest grid leaves more, its result is taken all the same.
    for (int grid = FINEST_GRID; grid >= COARSEST_GRID && static_cast<float>(coarse.indices.size()) > allowed; --grid)
        coarse = SnapToGrid(mesh, grid);
    return coarse;
}

void UseCoarseMeshes(GameObject& root)
{
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->GetMesh())
            renderer->SetMesh(CoarseCopyOf(renderer->GetMesh()));
}

} // namespace engine
