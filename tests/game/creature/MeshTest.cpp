/*
 * Tests the tube mesh around a creature's nodes without a creature: nodes are made by hand, head
 * first, and the job that turns them into vertices, triangles and pieces is run directly. Shape is
 * judged by enclosed volume, by bounds and by comparison with the engine's own cutting. The
 * pattern bands of a texture and the builder that hands meshes over are tested apart, as they need
 * the engine fixture.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/common/SimpleRect.h"
#include "game/creature/mesh/CreatureMeshBuilder.h"
#include "support/EngineTest.h"

#include <cstring>

namespace game {
namespace {

using engine::Vector3;

NodeList StraightBody(int count)
{
    // The body runs from the head at z = 0 toward negative z, with each node's length along the
    // body equal to its index.
    NodeList nodes;
    for (int i = 0; i < count; ++i)
        nodes.push_back({.Position = {0, 0, -i}, .NodeLength = float(i), .UpVector = engine::Vec::Up});
    return nodes;
}

/// Positive when the front faces are outside, and right only when the surface is closed.
float SignedVolume(const GenerateMeshJob& mesh)
{
    // Each triangle adds the signed volume of the tetrahedron it forms with this point. On a
    // closed surface the choice of point cancels out. With a hole it does not, and because the
    // point lies off the axis and off both end planes, a missing side or cap changes the sum.
    const Vector3 offCentre(3, 5, 7);
    const auto corner = [&](std::size_t i) { return mesh.Vertices.at(mesh.Triangles[i]) - offCentre; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles.size(); i += 3)
        volume += engine::Dot(corner(i), engine::Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

/// Fails unless the pieces follow one another from the first index, and each box holds its triangles that have area.
void ExpectPiecesHoldTheirTriangles(const GenerateMeshJob& mesh)
{
    std::uint32_t next = 0;
    for (const engine::MeshPiece& piece : mesh.Pieces) {
        EXPECT_EQ(piece.range.firstIndex, next);
        next = piece.range.firstIndex + piece.range.indexCount;
        for (std::uint32_t i = piece.range.firstIndex; i < next; i += 3) {
            const std::uint32_t* corner = &mesh.Triangles.at(i);
            // A triangle with a repeated corner has no area and draws nothing, so its corners may
            // lie outside the box.
            if (corner[0] == corner[1] || corner[1] == corner[2] || corner[2] == corner[0])
                continue;
            for (int k = 0; k < 3; ++k) {
                EXPECT_TRUE(piece.bounds.Contains(mesh.Vertices.at(corner[k]))) << "index " << i + k;
            }
        }
    }
    // Indices may follow the last piece without belonging to one, but no piece may run past the
    // end.
    EXPECT_LE(next, mesh.Triangles.size());
}

TEST(TubeMesh, IsClosedAndFacesOutAsItGrowsAndShrinks)
{
    // Four vertices on a circle of diameter 2 form a square whose diagonal is 2.
    GenerateMeshJob job(4, {}, 2); // A square cross-section of area 2.
    // One job serves all the counts, so data left from a longer body would show in a shorter one.
    for (const int count : {6, 9, 3, 1, 40}) {
        job.SetNodes(StraightBody(count));
        job.Execute();
        // One ring more than there are nodes, with 5 vertices in each. For 6 nodes that is 35
        // vertices and 6 * 35 - 12 = 198 indices, and the volume is 2 * 5 = 10. A single node
        // encloses nothing.
        ASSERT_EQ(std::ssize(job.Vertices), (count + 1) * 5);
        ASSERT_EQ(job.Triangles.size(), 6 * job.Vertices.size() - 12);
        EXPECT_NEAR(SignedVolume(job), 2 * (count - 1), 1e-3f);
        ExpectPiecesHoldTheirTriangles(job);
    }
    // The padding on the head's vertex does not stretch the tail's piece up to the head.
    ASSERT_EQ(job.Pieces.size(), 6u);
    // The head is at z = 0, so a single padding corner counted in would lift this bound to 0.
    EXPECT_LT(job.Pieces.back().bounds.max.z, -30);
}

TEST(TubeMesh, PiecesAreBoxedToTheBitAsTheEngineCutsThemWhileTheBuffersChangeHands)
{
    // A bent, twisting body with a flat and a vanished node, on buffers traded with a mesh as the view trades them.
    const auto body = [](int count) {
        NodeList nodes;
        for (int i = 0; i < count; ++i) {
            const float along = 0.37f * float(i);
            nodes.push_back({.Position = {3 * std::sin(along), 0.5f * std::cos(2 * along), -along},
                             .Direction = engine::Normalize(Vector3(-std::cos(along), 0.2f, 1)),
                             .NodeLength = along,
                             .NodeScale = {i % 7 == 3 ? 0.0f : 1.0f, i % 5 == 2 ? 0.0f : 0.8f},
                             .UpVector = engine::Normalize(Vector3(0.1f * std::sin(along), 1, 0))});
        }
        return nodes;
    };
    // Jumps, then a node at a time up and down again, so that the tube's end passes each piece's end both ways.
    std::vector<int> counts{12, 12, 13, 40, 3, 40, 41, 1, 17, 17};
    for (int count = 1; count <= 30; ++count)
        counts.push_back(count);
    for (int count = 29; count >= 1; --count)
        counts.push_back(count);
    for (const int verticesInNode : {4, 16}) {
        GenerateMeshJob job(verticesInNode, {}, 1);
        engine::MeshData mesh;
        for (const int count : counts) {
            job.SetNodes(body(count));
            job.Execute();
            std::vector<engine::MeshPiece> expected;
            // The piece size grows with the ring: 16 * 5 = 80 for 4 vertices in a node and 16 * 17
            // = 272 for 16.
            engine::CutIntoPieces(job.Vertices, job.Triangles, 16 * (verticesInNode + 1), expected);
            ASSERT_EQ(job.Pieces.size(), expected.size()) << count << " nodes";
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(job.Pieces[i].range.firstIndex, expected[i].range.firstIndex);
                EXPECT_EQ(job.Pieces[i].range.indexCount, expected[i].range.indexCount);
                // Compares bytes, so even a difference in the last bit, or between 0 and -0,
                // fails.
                EXPECT_EQ(std::memcmp(&job.Pieces[i].bounds, &expected[i].bounds, sizeof(engine::Bounds)), 0)
                    << count << " nodes, piece " << i;
            }
            // Comes after the checks, since it takes the job's results away. The job goes on with
            // what the mesh held, so Execute must cope with buffers of another size and with old
            // contents.
            mesh.vertices.swap(job.Vertices);
            mesh.indices.swap(job.Triangles);
            mesh.pieces.swap(job.Pieces);
        }
    }
}

TEST(TubeMesh, RingsFollowTheirNodes)
{
    NodeList nodes = StraightBody(3);
    nodes[1].Direction = engine::Vec::Right;
    nodes[1].NodeScale = {2, 0.5f};
    nodes[1].EffectNodeScale = 3;
    nodes[2].NodeScale = {0, 0};
    GenerateMeshJob job(4, {.MaxPoint = {0.5f, 1}}, 2);
    job.SetNodes(nodes);
    job.Execute();

    // Node 1 owns vertices 5 to 9. It faces right, so its width runs along z: radius 1 * 2 * 3 = 6
    // from z = -1 gives -7. Its height is 1 * 0.5 * 3 = 1.5.
    EXPECT_VECTOR_NEAR(job.Vertices[5], Vector3(0, 0, -7), 1e-4f);
    EXPECT_VECTOR_NEAR(job.Vertices[6], Vector3(0, -1.5f, -1), 1e-4f);
    EXPECT_VECTOR_NEAR(job.Normals[6], engine::Vec::Down, 1e-4f);
    // The last vertex of a ring lies on the first but has the far edge of the texture, so the
    // pattern closes without a jump.
    EXPECT_EQ(job.Vertices[9], job.Vertices[5]);
    EXPECT_FLOAT_EQ(job.UVs[9].x, 0.5f);
    EXPECT_FLOAT_EQ(job.UVs[9].y, 1 - 1 / (4 * engine::PI));
    // A ring shrunk to a point has no outward side, so its normal is zero.
    EXPECT_EQ(job.Normals[10], engine::Vec::Zero);
}

using MeshBuilder = test::EngineTest;
using PatternMap = test::EngineTest;

TEST_F(PatternMap, HasABandForEachRunOfRowsWithWhiteThatEndsBelowTheTop)
{
    const auto map = std::make_shared<engine::Texture>(2, 8);
    // The white pixel changes column from row to row, as one anywhere in the row is enough. Rows 2
    // to 4 make the band from 2 / 8 to 4 / 8. Row 7 is the top, so it makes none.
    for (const int row : {0, 2, 3, 4, 7})
        map->SetPixel(row % 2, row, engine::Color::White);
    // Not fully white, so it does not count. If it did, the second band would end at 5 / 8.
    map->SetPixel(0, 5, engine::Color::White.WithAlpha(0.99f));
    engine::Assets::Put("Stripes", map);

    SimpleRect rect;
    rect.PatternMap = "Stripes";
    rect.CalculatePatternBorders();
    ASSERT_EQ(rect.Patterns.size(), 2u);
    EXPECT_EQ(rect.Patterns[0].MaxPoint.y, 0);
    EXPECT_EQ(rect.Patterns[1].MinPoint.y, 0.25f);
    EXPECT_EQ(rect.Patterns[1].MaxPoint.y, 0.5f);

    rect.PatternMap = "Missing";
    rect.CalculatePatternBorders();
    EXPECT_TRUE(TakeError("Provided pattern map Missing isn't readable!"));
    // The bands of the map read before must not survive a failed read.
    EXPECT_TRUE(rect.Patterns.empty());
}

TEST_F(MeshBuilder, HandsOutEachMeshOnceInTheRootsSpace)
{
    engine::GameObject& root = engine::GameObject::Create("Creature");
    root.SetPosition({0, 0, 10});
    CreatureMeshBuilder builder(4, {}, 2, root);
    EXPECT_FALSE(builder.TryGetNewMesh());

    builder.BuildMesh(StraightBody(500));
    builder.BuildMesh(StraightBody(2));
    const GenerateMeshJob* mesh = builder.TryGetNewMesh();
    ASSERT_TRUE(mesh);
    // Of two requests made before a pickup, only the later is handed out: 2 nodes make 3 * 5 = 15
    // vertices, where 500 would make 2505.
    EXPECT_EQ(mesh->Vertices.size(), 15u);
    // The nodes are in world space. The root stands at z = 10, so the head at z = 0 comes out at
    // -10.
    EXPECT_VECTOR_NEAR(mesh->Vertices[0], Vector3(1, 0, -10), 1e-4f);
    EXPECT_FALSE(builder.TryGetNewMesh());

    builder.BuildMesh(StraightBody(500));
    builder.Dispose();
    builder.BuildMesh(StraightBody(2));
    // After Dispose the builder hands out neither the pending mesh nor one asked for later.
    EXPECT_FALSE(builder.TryGetNewMesh());
}

} // namespace
} // namespace game
