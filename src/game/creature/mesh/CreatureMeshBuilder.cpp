#include "game/creature/mesh/CreatureMeshBuilder.h"

#include "engine/scene/GameObject.h"
#include "game/creature/mesh/SimpleRect.h"

namespace game {

CreatureMeshBuilder::CreatureMeshBuilder(int verticesInNode, const SimpleRect& uvRect, float diameter,
                                         engine::GameObject& creature)
    : _creature(creature), _generateMeshJobHandle([this] { _generateMeshJob.Execute(); })
{
    if (verticesInNode < 2)
        throw std::invalid_argument("VerticesInNode must be at least 2");

    // From +x toward -y: a quarter of the way round is the belly, and three quarters the back.
    std::vector<engine::Vector3>& ring = _generateMeshJob.BaseNodeVertices;
    for (int i = 0; i < verticesInNode; ++i) {
        const float angle = 2 * engine::PI * float(i) / float(verticesInNode) + engine::PI / 2;
        ring.emplace_back(std::sin(angle), std::cos(angle), 0);
    }
    ring.push_back(ring.front());

    _generateMeshJob.UVMapX = uvRect.GetMapXArray(RingSize(), 1 / float(verticesInNode));
    _generateMeshJob.DiameterMultiplier = diameter / 2;
    _generateMeshJob.TextureTilingPeriod = engine::PI * diameter / uvRect.Ratio();
}

void CreatureMeshBuilder::BuildMesh(const NodeList& nodes)
{
    if (_isDisposed || nodes.empty())
        return;
    _generateMeshJobHandle.Complete();

    _generateMeshJob.Nodes.resize(nodes.size());
    std::ranges::transform(nodes, _generateMeshJob.Nodes.begin(), &Node::GetStruct);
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
    _generateMeshJob = {};
}

} // namespace game
