/*
 * Joins the meshes of each group into the mesh of the group's first renderer. GetChilds builds the
 * groups, and OnCreate passes each one to Merge, which bakes the placement of every part into the
 * vertices.
 */
#include "game/run/level/ModelCombiner.h"

#include "engine/render/Renderer.h"

namespace game {

using engine::MeshRenderer;

void ModelCombiner::OnCreate()
{
    for (ObjList& list : _wiring.merges)
        Merge(list);
}

void ModelCombiner::GetChilds()
{
    std::vector<ObjList>& groups = _wiring.merges;
    groups.clear();
    for (MeshRenderer* renderer : Host().GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->SharedMaterials().size() != 1)
            continue;
        const auto group = std::ranges::find(groups, renderer->SharedMaterial(),
                                             [](const ObjList& list) { return list.MeshFilters[0]->SharedMaterial(); });
        (group != groups.end() ? *group : groups.emplace_back()).MeshFilters.emplace_back(renderer);
    }
    // Only now is it known which groups stayed alone, as any later renderer could still have
    // joined one.
    std::erase_if(groups, [](const ObjList& list) { return list.MeshFilters.size() < 2; });
}

void ModelCombiner::Merge(ObjList& list)
{
    std::erase_if(list.MeshFilters, [](const MeshRenderer* filter) { return !filter || !filter->GetMesh(); });
    if (list.MeshFilters.size() < 2)
        return;

    MeshRenderer& host = *list.MeshFilters.front();
    // Vertices go from their own object's space to the world and then into the host's. Without
    // rotation or scale, a part at x = 5 under a host at x = 2 lands at 3.
    const engine::Matrix4 worldToHost = glm::inverse(host.Host().LocalToWorld());
    engine::MeshData merged;
    for (MeshRenderer* filter : list.MeshFilters) {
        merged.Append(filter->GetMesh()->Data(), worldToHost * filter->Host().LocalToWorld());
        if (filter != &host)
            filter->Host().SetActive(false);
    }
    // Set after the loop, which still reads the host's own mesh. A new mesh leaves the shared
    // source as it was.
    host.SetMesh(std::make_shared<engine::Mesh>(std::move(merged)));
}

} // namespace game
