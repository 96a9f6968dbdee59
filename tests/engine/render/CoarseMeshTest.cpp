/*
 * Swaps the meshes under a root for coarser ones and checks that two renderers of one mesh still
 * share a single copy.
 */
#include "engine/render/CoarseMesh.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CoarseMeshTest = test::EngineTest;

TEST_F(CoarseMeshTest, CopiesAreSharedAndKeepTheirSizeAndSlots)
{
    MeshData data = Shapes::Sphere(Vector3(2), 24);
    // A small box in a second slot, which must not vanish while the triangles drop to a fifth or
    // less.
    data.Append(Shapes::Box(Vector3(1)), Compose({0, 1.5f, 0}, {}, Vec::One), Color::White, 1);
    const auto fine = std::make_shared<Mesh>(data);
    GameObject& root = GameObject::Create("Root");
    const auto& first = root.CreateChild("First").AddComponent<MeshRenderer>(fine);
    const auto& second = root.CreateChild("Second").AddComponent<MeshRenderer>(fine);

    UseCoarseMeshes(root);

    const Mesh& coarse = *first.GetMesh();
    // Compared by address: two equal copies would not do.
    EXPECT_EQ(second.GetMesh().get(), &coarse);
    EXPECT_LE(coarse.TriangleCount(), fine->TriangleCount() / 5);
    EXPECT_GT(coarse.TriangleCount(), 20);
    EXPECT_VECTOR_NEAR(coarse.GetBounds().Size(), fine->GetBounds().Size(), 0.3f);
    EXPECT_GT(coarse.Data().GetSubMesh(1).indexCount, 0u);
}

} // namespace
} // namespace engine
