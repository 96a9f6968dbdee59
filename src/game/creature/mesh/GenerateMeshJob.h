#pragma once

#include "engine/render/Mesh.h"
#include "game/creature/model/Node.h"

#include <cstdint>

namespace game {

struct SimpleRect;

/// Wraps a tube round a chain of nodes: one ring for each node, a closing ring, and a cap at either end. It touches
/// nothing but its own fields, so it can run on a worker, and it reuses its buffers from run to run.
struct GenerateMeshJob {
    std::vector<SnakeNodeStruct> Nodes;
    std::vector<engine::Vector3> BaseNodeVertices; ///< The unit ring; its last point repeats the first (the UV seam).
    std::vector<float> UVMapX;                     ///< The u of each ring point.
    engine::Matrix4 WorldToLocalMatrix{1};
    float DiameterMultiplier = 1;  ///< The radius before a node's own scale.
    float TextureTilingPeriod = 1; ///< Body length for one repeat of the texture.

    std::vector<engine::Vector3> Vertices;
    std::vector<std::uint32_t> Triangles;
    std::vector<engine::Vector2> UVs;
    std::vector<engine::Vector3> Normals;
    std::vector<engine::MeshPiece> Pieces; ///< A few rings each, so that a picture leaves out what it cannot see.

    GenerateMeshJob() = default;
    GenerateMeshJob(int verticesInNode, const SimpleRect& uvRect, float diameter);

    void SetNodes(const NodeList& nodes);
    void Execute();

private:
    /// A piece's triangles, and where its corners lie in _pieceCorners.
    struct PieceCornerRun {
        engine::SubMesh range;
        std::uint32_t firstCorner = 0, cornerCount = 0;
    };

    void WriteRing(const SnakeNodeStruct& node, std::size_t firstVertex);
    void OrderPieceCorners(std::size_t trianglesEach, std::size_t ringSize);
    void BoxPieces();

    /// Each piece's vertices in the order in which its triangles first name them, for a tube of _pieceCornersOf
    /// vertices. Boxed in that order, a piece comes out as engine::CutIntoPieces boxes it, to the bit.
    std::vector<std::uint32_t> _pieceCorners;
    std::vector<PieceCornerRun> _pieceCornerRuns;
    std::vector<std::uint32_t> _pieceOfCorner; ///< Scratch: the stamp of the last piece that took each vertex.
    std::uint32_t _pieceStamp = 0;             ///< Counts the pieces ordered; 0 is no piece.
    std::size_t _pieceCornersOf = 0;
};

/// Whether a tube is closed at its front, the first ring.
enum class TubeFront { Capped, Open };

/// The triangles of a tube of `vertexCount` vertices in rings of `ringSize`. When `indices` already holds such a tube
/// of `earlierVertexCount` vertices, only the difference is written.
void WriteTubeTriangles(std::vector<std::uint32_t>& indices, int vertexCount, int ringSize, TubeFront front,
                        int earlierVertexCount = 0);

} // namespace game
