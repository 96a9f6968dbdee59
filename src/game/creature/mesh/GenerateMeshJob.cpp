#include "game/creature/mesh/GenerateMeshJob.h"

#include "game/creature/mesh/SimpleRect.h"

#include <stdexcept>

namespace game {

using engine::Vector3;

namespace {

std::size_t TubeIndexCount(std::size_t vertexCount)
{
    return 6 * vertexCount - 12;
}

} // namespace

GenerateMeshJob::GenerateMeshJob(int verticesInNode, const SimpleRect& uvRect, float diameter)
{
    if (verticesInNode < 2)
        throw std::invalid_argument("VerticesInNode must be at least 2");

    // From +x toward -y: a quarter of the way round is the belly, and three quarters the back.
    for (int i = 0; i < verticesInNode; ++i) {
        const float angle = 2 * engine::PI * float(i) / float(verticesInNode) + engine::PI / 2;
        BaseNodeVertices.emplace_back(std::sin(angle), std::cos(angle), 0);
    }
    BaseNodeVertices.push_back(BaseNodeVertices.front());

    UVMapX = uvRect.GetMapXArray(verticesInNode + 1, 1 / float(verticesInNode));
    DiameterMultiplier = diameter / 2;
    TextureTilingPeriod = engine::PI * diameter / uvRect.Ratio();
}

void GenerateMeshJob::SetNodes(const NodeList& nodes)
{
    Nodes.resize(nodes.size());
    std::ranges::transform(nodes, Nodes.begin(), &Node::GetStruct);
}

void GenerateMeshJob::Execute()
{
    if (Nodes.empty())
        return;
    const std::size_t ringSize = BaseNodeVertices.size();
    const std::size_t closingRing = Nodes.size() * ringSize;
    const std::size_t vertexCount = closingRing + ringSize;
    Vertices.resize(vertexCount);
    Normals.resize(vertexCount);
    UVs.resize(vertexCount);

    std::size_t vertex = 0;
    for (const SnakeNodeStruct& node : Nodes) {
        // Only the centre is brought into the root's space: a creature's root is neither turned nor scaled.
        const Vector3 centre = engine::TransformPoint(WorldToLocalMatrix, node.Position);
        const engine::Quaternion orientation = engine::LookRotation(node.Direction, node.UpVector);
        const engine::Vector2 radii = node.NodeScale * (node.EffectNodeScale * DiameterMultiplier);
        const Vector3 right = orientation * Vector3(radii.x, 0, 0);
        const Vector3 up = orientation * Vector3(0, radii.y, 0);
        const float v = 1 - node.NodeLength / TextureTilingPeriod;

        for (std::size_t j = 0; j < ringSize; ++j, ++vertex) {
            const Vector3 offset = right * BaseNodeVertices[j].x + up * BaseNodeVertices[j].y;
            const float length = engine::Length(offset);
            Vertices[vertex] = centre + offset;
            Normals[vertex] = offset * (length > 1e-5f ? 1 / length : 0.0f);
            UVs[vertex] = {UVMapX[j], v};
        }
    }
    for (; vertex < vertexCount; ++vertex) {
        Vertices[vertex] = Vertices[vertex - ringSize];
        Normals[vertex] = Normals[vertex - ringSize];
        UVs[vertex] = UVs[vertex - ringSize];
    }

    // The triangles depend on nothing but the number of rings.
    if (Triangles.size() != TubeIndexCount(vertexCount)) {
        WriteTubeTriangles(Triangles, static_cast<int>(vertexCount), static_cast<int>(ringSize), true);
        Triangles.resize(TubeIndexCount(vertexCount));
    }
}

void WriteTubeTriangles(std::vector<std::uint32_t>& indices, int vertexCount, int ringSize, bool hasHeadCap)
{
    indices.clear();
    const auto add = [&](int a, int b, int c) {
        for (const int index : {a, b, c})
            indices.push_back(static_cast<std::uint32_t>(index));
    };

    for (int j = 0; hasHeadCap && j < ringSize - 2; ++j)
        add(j + 1, j, 0);

    // One strip runs through all the rings; where it crosses the seam its triangles have no area.
    const int lastRing = vertexCount - ringSize;
    for (int b = 1; b < lastRing; ++b) {
        add(b - 1, b, ringSize + b - 1);
        add(b, ringSize + b, ringSize + b - 1);
    }

    for (int j = 0; j < ringSize - 3; ++j)
        add(lastRing, lastRing + j + 1, lastRing + j + 2);
}

} // namespace game
