#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

/// An eye above the ground at `eye`, looking down at the origin.
Viewpoint LookingDownFrom(Vector3 eye)
{
    const Quaternion rotation = LookRotation(-eye, Vec::Up);
    return {glm::perspectiveLH_NO(60 * DEG_TO_RAD, 0.5625f, 0.3f, 200.0f) *
                glm::inverse(Compose(eye, rotation, Vec::One)),
            eye};
}

class DrawListTest : public test::EngineTest {
protected:
    /// A box whose top is at `top`. A rim light keeps it out of the merged copies, so that it has a draw call of its
    /// own.
    static MeshRenderer& AddBox(const char* name, Vector3 size, float top, Shader shader, bool isOwnDraw = true)
    {
        GameObject& box = GameObject::Create(name);
        box.SetPosition({0, top - size.y / 2, 0});
        auto& renderer = box.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Shapes::Box(size)),
                                                        Material::Create(Color::White, shader));
        if (isOwnDraw)
            renderer.OwnMaterial()->SetColor(PropertyId::RimlightColor, Color{1, 0, 0, 0.5f});
        return renderer;
    }

    /// The draw calls of one picture, each by the name of what it draws.
    std::vector<std::string> Drawn(const Viewpoint& viewpoint)
    {
        list.Begin(viewpoint);
        for (const Renderer* renderer : Renderer::Live())
            list.Add(*renderer);
        list.End();
        std::vector<std::string> names;
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto found = std::ranges::find_if(
                Renderer::Live(), [&](const Renderer* renderer) { return renderer->GetMesh().get() == batch.mesh; });
            names.push_back(found == Renderer::Live().end() ? "merged" : (*found)->Host().Name());
        }
        return names;
    }

    DrawList list;
};

TEST_F(DrawListTest, SolidsAreDrawnFromTheHighestDownByLookAndThenByMesh)
{
    // The ground is lowest and was added first; the lit look holds the highest thing, so it goes first.
    AddBox("Ground", {40, 1, 40}, 0, Shader::Unlit);
    AddBox("Path", {2, 0.1f, 20}, 0.1f, Shader::Lit);
    AddBox("Hut", {2, 3, 2}, 3, Shader::Lit);
    AddBox("Clearing", {6, 0.1f, 6}, 0.2f, Shader::Lit);
    const std::vector<std::string> expected{"Hut", "Clearing", "Path", "Ground"};
    for (const Vector3& eye : {Vector3(0, 20, -20), Vector3(15, 10, 5), Vector3(0, 30, 0.1f)})
        EXPECT_EQ(Drawn(LookingDownFrom(eye)), expected) << "from " << eye.x << ", " << eye.y << ", " << eye.z;

    // A tower of the ground's look takes that look before the lit one.
    AddBox("Tower", {1, 6, 1}, 6, Shader::Unlit);
    EXPECT_EQ(Drawn(LookingDownFrom({0, 20, -20})),
              (std::vector<std::string>{"Tower", "Ground", "Hut", "Clearing", "Path"}));
}

TEST_F(DrawListTest, CopiesOfAMeshAreDrawnTogetherInTheOrderOfTheHighestOfEach)
{
    AddBox("Ground", {40, 1, 40}, 0, Shader::Unlit);
    // Three meshes of one look, four copies each, whose tops interleave; each is drawn in one call.
    const struct {
        const char* name;
        float tops[4];
    } kinds[] = {{"Crate", {0.5f, 2.5f, 1, 0.75f}}, {"Post", {0.25f, 1.25f, 4, 2}}, {"Stump", {1.5f, 0.3f, 0.6f, 1}}};
    for (int k = 0; const auto& kind : kinds) {
        const auto mesh = std::make_shared<Mesh>(Shapes::Box({0.5f, 0.2f, 0.5f}));
        for (int copy = 0; const float top : kind.tops) {
            MeshRenderer& renderer = AddBox(kind.name, {0.5f, 0.2f, 0.5f}, top, Shader::Lit);
            renderer.SetMesh(mesh);
            renderer.Host().SetPosition({2.0f * copy++ - 3, top - 0.1f, 2.0f * k - 2});
        }
        ++k;
    }
    EXPECT_EQ(Drawn(LookingDownFrom({0, 20, -20})), (std::vector<std::string>{"Post", "Crate", "Stump", "Ground"}));
}

TEST_F(DrawListTest, WhatStandsStillIsMergedOnceWhileTheEyeMoves)
{
    for (int i = 0; i < 6; ++i)
        AddBox("Prop", {1, 0.5f + i * 0.3f, 1}, 0.5f + i * 0.3f, Shader::Lit, false)
            .Host()
            .SetPosition({i * 2.0f - 5, 0, i % 2 ? 3.0f : -3.0f});
    std::optional<std::uint32_t> revision;
    for (int picture = 0; picture < 8; ++picture) {
        // Circling the props, so that which of them is nearest keeps changing.
        const float angle = picture * 45.0f * DEG_TO_RAD;
        EXPECT_EQ(Drawn(LookingDownFrom({20 * std::sin(angle), 12, 20 * std::cos(angle)})),
                  std::vector<std::string>{"merged"});
        const Mesh& merged = *list.Batches().front().mesh;
        if (picture == 1)
            revision = merged.Revision();
        if (picture > 1) {
            EXPECT_EQ(merged.Revision(), revision) << "picture " << picture;
        }
    }
}

} // namespace
} // namespace engine
