/*
 * Hands a copy of the nodes to a mesh job and lends out the result once the job is done. One job
 * object and its buffers are reused, so each method that touches them waits for the worker first.
 */
#include "game/creature/mesh/CreatureMeshBuilder.h"

#include "engine/scene/GameObject.h"

namespace game {

// The job's function captures this, so the builder must stay at one address.
CreatureMeshBuilder::CreatureMeshBuilder(int verticesInNode, const SimpleRect& uvRect, float diameter,
                                         engine::GameObject& creature)
    : _creature(creature), _generateMeshJob(verticesInNode, uvRect, diameter),
      _generateMeshJobHandle([this] { _generateMeshJob.Execute(); })
{}

void CreatureMeshBuilder::BuildMesh(const NodeList& nodes)
{
    if (_isDisposed || nodes.empty())
        return;
    // The worker may still be reading the nodes and matrix replaced below.
    _generateMeshJobHandle.Complete();

    _generateMeshJob.SetNodes(nodes);
    _generateMeshJob.WorldToLocalMatrix = glm::inverse(_creature->LocalToWorld());
    _generateMeshJobHandle.Schedule();
}

GenerateMeshJob* CreatureMeshBuilder::TryGetNewMesh()
{
    if (!_generateMeshJobHandle.IsScheduled())
        return nullptr;
    _generateMeshJobHandle.Complete();
    return &_generateMeshJob;
}

void CreatureMeshBuilder::Dispose()
{
    _isDisposed = true;
    _generateMeshJobHandle.Complete();
    // Frees the buffers, so a mesh lent earlier must no longer be read.
    _generateMeshJob = {};
}

} // namespace game
