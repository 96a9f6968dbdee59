/*
 * Reads models from JSON text and checks the geometry, objects and materials that come out of
 * them. Some tests flatten a model into one mesh and measure its volume, normals or texture
 * coordinates. Others build it into game objects and look at child objects, bounds, materials and
 * blend shapes. One feeds in faulty models and expects the error to name the offending field.
 */
#include "engine/render/Model.h"

#include "support/EngineTest.h"
#include "support/ReadJson.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::ReadJson;
using ModelTest = test::EngineTest;

/// Negative when the faces point inward; and far off, away from the origin, when the surface is not closed.
float VolumeOf(const MeshData& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. On a closed surface the parts outside the solid cancel, wherever it
        // stands.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardAndHasItsVolume)
{
    // The volumes follow from geometry. The capsule of width 2 and height 5 is a cylinder of 3 *
    // PI plus a ball of 4 * PI / 3. The box of 3 with rounding 1 is a core of 1, six slabs of 1,
    // twelve quarter cylinders making 3 * PI, and a ball of 4 * PI / 3.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "sphere", "size": [2, 2, 4], "segments": 48)", 8 * PI / 3},
        {R"("shape": "sphere", "size": 2, "from": 0.5, "segments": 48)", 2 * PI / 3},
        {R"("shape": "capsule", "size": [2, 5, 2], "segments": 48)", 13 * PI / 3},
        {R"("shape": "box", "size": [1, 2, 3])", 6},
        {R"("shape": "box", "size": 3, "round": 1, "steps": 12)", 7 + 13 * PI / 3},
        {R"("shape": "cylinder", "size": 2, "round": 0.05, "segments": 48)", 2 * PI},
        {R"("shape": "cone", "size": [2, 3, 2], "segments": 48)", PI},
        {R"("shape": "torus", "radius": 2, "thickness": 1, "segments": 48, "sides": 32)", PI * PI},
        {R"("shape": "lathe", "points": [[1, 2], [1, 0]], "segments": 48)", 2 * PI},
        {R"("shape": "lathe", "points": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "segments": 48)", 3 * PI},
        {R"("shape": "extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("shape": "tube", "points": [[0, 0, 0, 1], [0, 5, 0, 1]], "smooth": 2, "segments": 48)", 5.4f * PI},
    };
    for (const auto& [fields, volume] : cases) {
        SCOPED_TRACE(fields);
        // Doubled braces are fmt's escape for single ones, so the fields land inside one JSON
        // object. The offset moves the shape off the origin, where a hole would throw the volume
        // off, and the mirror adds a second copy whose winding must be turned back to face
        // outward.
        const MeshData mesh =
            ReadJson<Model>(fmt::format(R"({{{}, "at": [9, 7, 5], "mirror": "x"}})", fields))->Flatten();
        // Two copies give twice the volume, and the tolerance is 2 percent of that sum because
        // round shapes are approximated by flat faces.
        EXPECT_NEAR(VolumeOf(mesh), 2 * volume, 0.04f * volume);
        // The volume depends on winding alone, so the stored normals are checked apart from it.
        // After faceting, normal i belongs to index i, and for unit normals 0.3 lets a smooth
        // normal lean about 72 degrees from its face.
        MeshData faceted = mesh;
        faceted.MakeFaceted();
        for (std::size_t i = 0; i < mesh.indices.size(); ++i)
            ASSERT_GT(Dot(faceted.normals[i], mesh.normals[mesh.indices[i]]), 0.3f);
    }
}

TEST_F(ModelTest, NamedPartsBecomeObjectsAndTheRestIsMerged)
{
    GameObject& root = GameObject::Create("Root");
    MeshRenderer& renderer = ReadJson<Model>(R"({"palette": {"red": "#FF0000"}, "materials": [{}, {}], "parts": [
        {"shape": "box", "color": "red", "repeat": {"count": 3, "move": [0, 2, 0]}},
        {"at": [1, 0, 0], "mirror": "x", "slot": 1, "parts": [
            {"name": "Arm", "rotate": [0, 0, 90], "shape": "box", "offset": [2, 0, 0],
             "parts": [{"name": "Hand", "at": [3, -1, 0]}]}]}]})")
                                 ->BuildInto(root);

    // The two children are the mirrored arms; the hands hang below them.
    EXPECT_EQ(root.ChildCount(), 2);
    // Three repeated boxes of 12 triangles each; the arms keep their own meshes.
    EXPECT_EQ(renderer.GetMesh()->TriangleCount(), 36);
    // The boxes of size 1 stand at heights 0, 2 and 4, so the top is 4 + 0.5.
    EXPECT_FLOAT_EQ(renderer.WorldBounds().max.y, 4.5f);
    EXPECT_EQ(renderer.GetMesh()->Data().colors.back(), Color::Hex(0xFF0000));
    // A quarter turn about z takes the hand's (3, -1) to (1, 3), and the group's offset of 1 along
    // x makes it (2, 3). The left hand is its mirror image in x.
    EXPECT_VECTOR_NEAR(root.Require("HandR").Position(), Vector3(2, 3, 0), 1e-4f);
    EXPECT_VECTOR_NEAR(root.Require("HandL").Position(), Vector3(-2, 3, 0), 1e-4f);

    const auto& arm = root.Require("ArmL").RequireComponent<MeshRenderer>();
    EXPECT_VECTOR_NEAR(arm.WorldBounds().Center(), Vector3(-1, 2, 0), 1e-4f);
    // The arm takes slot 1 from the unnamed group around it, so its 12 triangles land in the
    // second submesh.
    EXPECT_EQ(arm.GetMesh()->Data().GetSubMesh(1).indexCount, 36u);
    const auto skin = Material::Create(Color::Black);
    // A material set on the root's renderer has to reach the same slot of the named parts.
    renderer.SetMaterial(skin, 1);
    EXPECT_EQ(arm.SharedMaterials()[1], skin);
}

TEST_F(ModelTest, ARegionLaysTheTextureOnFromAbove)
{
    const MeshData mesh = ReadJson<Model>(R"({"regions": {"top": [0.5, 0.25, 0.1]}, "region": "top", "parts": [
        {"shape": "box", "at": [2, 7, 3], "rotate": [0, 30, 0], "mirror": "x"}]})")
                              ->Flatten();
    // Coordinates follow the final position, after turning and mirroring, and ignore height: a
    // point at x = 2, z = 3 gets (0.7, 0.55), its mirror image at x = -2 gets (0.3, 0.55).
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        EXPECT_NEAR(mesh.uvs[i].x, 0.5f + 0.1f * mesh.vertices[i].x, 1e-5f);
        EXPECT_NEAR(mesh.uvs[i].y, 0.25f + 0.1f * mesh.vertices[i].z, 1e-5f);
    }
}

TEST_F(ModelTest, ABadModelIsReportedWithItsField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "blob"}]})", "shape"},
        {R"({"parts": [{"shape": "box", "segments": 4}]})", "segments"},
        {R"({"parts": [{"shape": "box", "color": "mauve"}]})", "color"},
        {R"({"parts": [{"shape": "box", "slot": 1}]})", "slot"},
        {R"({"shape": "tube", "points": []})", "points"},
        {R"({"material": {"_Shine": 1}})", "_Shine"},
        {R"({"clips": {"Idle": {"tracks": {"Tail": {}}}}})", "Tail"},
        {R"({"clips": {"Idle": {}}, "animator": {"start": "Run"}})", "start"},
    };
    // Reading alone must throw; no model is flattened or built here.
    for (const auto& entry : cases)
        EXPECT_THAT([&] { ReadJson<Model>(entry.first); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(entry.second)));
}

TEST_F(ModelTest, OwnMaterialsAndBlendShapesLeaveOtherInstancesAlone)
{
    const auto model = ReadJson<Model>(R"({"shape": "box", "blendScale": [1, 3, 1]})");
    MeshRenderer& changed = model->BuildInto(GameObject::Create("Changed"));
    const MeshRenderer& other = model->BuildInto(GameObject::Create("Other"));

    changed.OwnMaterial()->SetFloat("_Fill", 0.5f);
    changed.SetBlendShapeWeight(0, 100);
    // The second weight replaces the first instead of adding to it: half of the way from height 1
    // to 3 is 2.
    changed.SetBlendShapeWeight(0, 50);
    EXPECT_EQ(changed.OwnMaterial()->GetFloat("_Fill"), 0.5f);
    EXPECT_FLOAT_EQ(changed.WorldBounds().Size().y, 2);
    EXPECT_FLOAT_EQ(other.WorldBounds().Size().y, 1);

    // After taking over the other's shared material, asking for an own one must make a fresh copy,
    // or the 0.2 would show up in the other instance.
    changed.SetMaterial(other.SharedMaterial());
    changed.OwnMaterial()->SetFloat("_Fill", 0.2f);
    EXPECT_EQ(other.SharedMaterial()->GetFloat("_Fill"), 1);
}

} // namespace
} // namespace engine
