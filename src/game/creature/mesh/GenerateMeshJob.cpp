#include "game/creature/mesh/GenerateMeshJob.h"

#include "engine/math/Lanes.h"
#include "game/common/SimpleRect.h"

#include <stdexcept>
#include <utility>

namespace game {

using engine::Lanes;
using engine::Vector3;
using engine::Widen;

namespace {

/// The inverse of Widen.
Vector3 Narrow(Lanes lanes)
{
    return {lanes[0], lanes[1], lanes[2]};
}

/// Rings in a piece: a body that trails out of the picture, behind the camera, is drawn only where it is seen.
constexpr std::size_t RINGS_IN_PIECE = 8;

/// The body's strip and both caps, padded with three degenerate triangles on vertex 0.
std::size_t TubeIndexCount(std::size_t vertexCount)
{
    return 6 * vertexCount - 12;
}

/// The inverse of TubeIndexCount.
int TubeVertexCount(std::size_t indexCount)
{
    return static_cast<int>((indexCount + 12) / 6);
}

/// The right and up axes of LookRotation, without the detour over a quaternion unless the vectors are degenerate.
std::pair<Vector3, Vector3> AxesAcross(Vector3 direction, Vector3 upVector)
{
    const Vector3 right = engine::Cross(upVector, direction);
    const Vector3 up = engine::Cross(direction, right);
    if (const float squaredLength = engine::SqrLength(up); squaredLength > 1e-6f)
        return {right * (1 / engine::Length(right)), up * (1 / std::sqrt(squaredLength))};

    const engine::Quaternion orientation = engine::LookRotation(direction, upVector);
    return {orientation * engine::Vec::Right, orientation * engine::Vec::Up};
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

    for (std::size_t ring = 0; ring < Nodes.size(); ++ring)
        WriteRing(Nodes[ring], ring * ringSize);
    WriteRing(Nodes.back(), closingRing);

    // The triangles depend on nothing but the number of rings, so those of an earlier run are kept as far as they go.
    if (Triangles.size() != TubeIndexCount(vertexCount)) {
        const int earlierVertexCount = TubeVertexCount(Triangles.size());
        WriteTubeTriangles(Triangles, static_cast<int>(vertexCount), static_cast<int>(ringSize), TubeFront::Capped,
                           earlierVertexCount);
        Triangles.resize(TubeIndexCount(vertexCount));
    }
    if (_pieceCornersOf != vertexCount)
        OrderPieceCorners(2 * ringSize * RINGS_IN_PIECE, ringSize);
    BoxPieces();
}

void GenerateMeshJob::OrderPieceCorners(std::size_t trianglesEach, std::size_t ringSize)
{
    // As engine::CutIntoPieces walks the triangles. Taking a corner that a box has taken before changes nothing, and
    // of equal values the box keeps the one it took first, so only the first naming of each corner counts.
    const std::size_t end = Triangles.size() / 3 * 3, step = 3 * std::max<std::size_t>(trianglesEach, 1);

    // The head's cap and the strip up to the shorter tube's last ring are the same for both numbers of vertices
    // (WriteTubeTriangles), so the pieces that lie wholly in them keep their corners.
    const std::size_t shorter = std::min(_pieceCornersOf, Vertices.size());
    const std::size_t shared = shorter > ringSize ? 3 * (ringSize - 2 + 2 * (shorter - ringSize - 1)) : 0;
    const std::size_t start = std::min(shared, end) / step * step;
    while (!_pieceCornerRuns.empty() && _pieceCornerRuns.back().range.firstIndex >= start)
        _pieceCornerRuns.pop_back();
    _pieceCorners.resize(
        _pieceCornerRuns.empty() ? 0 : _pieceCornerRuns.back().firstCorner + _pieceCornerRuns.back().cornerCount);
    _pieceOfCorner.resize(Vertices.size(), 0);

    for (std::size_t first = start; first < end; first += step) {
        const std::size_t last = std::min(first + step, end);
        if (++_pieceStamp == 0) {
            std::ranges::fill(_pieceOfCorner, 0);
            _pieceStamp = 1;
        }
        const auto firstCorner = static_cast<std::uint32_t>(_pieceCorners.size());
        for (std::size_t i = first; i < last; i += 3) {
            const std::uint32_t a = Triangles[i], b = Triangles[i + 1], c = Triangles[i + 2];
            if (a == b || b == c || c == a)
                continue;
            for (const std::uint32_t corner : {a, b, c})
                if (std::exchange(_pieceOfCorner[corner], _pieceStamp) != _pieceStamp)
                    _pieceCorners.push_back(corner);
        }
        if (const auto count = static_cast<std::uint32_t>(_pieceCorners.size()) - firstCorner; count > 0)
            _pieceCornerRuns.push_back(
                {{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first)}, firstCorner, count});
    }
    _pieceCornersOf = Vertices.size();
}

void GenerateMeshJob::BoxPieces()
{
    Pieces.clear();
    for (const PieceCornerRun& run : _pieceCornerRuns) {
        const std::uint32_t* corner = &_pieceCorners[run.firstCorner];
        Lanes low = Widen(Vertices[corner[0]]), high = low;
        for (std::uint32_t k = 1; k < run.cornerCount; ++k) {
            const Lanes point = Widen(Vertices[corner[k]]);
            // A tie keeps the box's side, as in Bounds::Encapsulate.
            low = point < low ? point : low;
            high = high < point ? point : high;
        }
        Pieces.push_back({run.range, {Narrow(low), Narrow(high)}});
    }
}

void GenerateMeshJob::WriteRing(const SnakeNodeStruct& node, std::size_t firstVertex)
{
    // Only the centre is brought into the root's space: a creature's root is neither turned nor scaled.
    const Vector3 centre = engine::TransformPoint(WorldToLocalMatrix, node.Position);
    const engine::Vector2 radii = node.NodeScale * (node.EffectNodeScale * DiameterMultiplier);
    const auto [right, up] = AxesAcross(node.Direction, node.UpVector);
    const float v = 1 - node.NodeLength / TextureTilingPeriod;

    const Lanes centreLanes = Widen(centre), rightLanes = Widen(right), upLanes = Widen(up);
    Vector3* const vertices = &Vertices[firstVertex];
    Vector3* const normals = &Normals[firstVertex];
    engine::Vector2* const uvs = &UVs[firstVertex];
    for (std::size_t j = 0; const Vector3& point : BaseNodeVertices) {
        const float x = radii.x * point.x;
        const float y = radii.y * point.y;
        const float squaredLength = x * x + y * y;
        const Lanes offset = rightLanes * x + upLanes * y;
        vertices[j] = Narrow(centreLanes + offset);
        normals[j] = Narrow(offset * (squaredLength > 1e-10f ? 1 / std::sqrt(squaredLength) : 0.0f));
        uvs[j] = {UVMapX[j], v};
        ++j;
    }
}

void WriteTubeTriangles(std::vector<std::uint32_t>& indices, int vertexCount, int ringSize, TubeFront front,
                        int earlierVertexCount)
{
    const bool hasHeadCap = front == TubeFront::Capped;
    const int lastRing = vertexCount - ringSize;
    const int triangles = (hasHeadCap ? ringSize - 2 : 0) + 2 * std::max(lastRing - 1, 0) + ringSize - 3;
    indices.resize(3 * static_cast<std::size_t>(triangles));
    std::uint32_t* next = indices.data();
    const auto add = [&next](int a, int b, int c) {
        *next++ = static_cast<std::uint32_t>(a);
        *next++ = static_cast<std::uint32_t>(b);
        *next++ = static_cast<std::uint32_t>(c);
    };

    for (int j = 0; hasHeadCap && j < ringSize - 2; ++j)
        add(j + 1, j, 0);

    // One strip runs through all the rings; where it crosses the seam its triangles have no area.
    const int first = std::max(std::min(earlierVertexCount - ringSize, lastRing), 1);
    next += 6 * (first - 1);
    for (int b = first; b < lastRing; ++b) {
        add(b - 1, b, ringSize + b - 1);
        add(b, ringSize + b, ringSize + b - 1);
    }

    for (int j = 0; j < ringSize - 3; ++j)
        add(lastRing, lastRing + j + 1, lastRing + j + 2);
}

} // namespace game
