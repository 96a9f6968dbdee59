/*
 * Checks how effects and scenery behave once the engine steps and draws. Each effect is taken
 * through its life: made from the table by its key, tied to an anchor, played, and stepped until
 * its object switches itself off. The scenery is built once on a single level, which every style
 * is then applied to in turn, while the number of objects, the distance from the track and the
 * cost of drawing are measured.
 */
#include "content/Content.h"
#include "content/scenery/Scenery.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "game/config/EffectsConfig.h"
#include "game/run/level/StyleConfig.h"
#include "game/services/Vfx.h"
#include "support/EngineTest.h"

namespace content {
namespace {

using engine::Assets;
using engine::GameObject;

class WorldLookTest : public test::EngineTest {
protected:
    WorldLookTest() { RegisterAll(); }
};

TEST_F(WorldLookTest, EveryKeyedEffectShowsParticlesAndRetiresWhenTheyAreGone)
{
    const auto config = Assets::Load<game::EffectsConfig>("Configs/EffectsConfig");
    for (const char* key : {"bullet_trail",
                            "bullet_explosion",
                            "eat_blue_splash",
                            "plus_one",
                            "eat_green_snake",
                            "good_selection",
                            "hit",
                            "get_hat",
                            "gate_pass",
                            "bad_selection",
                            "head_stars",
                            "money_blast",
                            "finish_confetti",
                            "eat_enemy_splash_small",
                            "eat_enemy_splash_medium",
                            "eat_enemy_splash_big",
                            "appear_enemy_small",
                            "appear_enemy_medium",
                            "appear_enemy_big",
                            "sell_bone",
                            "house_destroy"}) {
        SCOPED_TRACE(key);
        GameObject& anchor = GameObject::Create("Anchor");
        auto& vfx = (*config)[key].Instantiate<game::Vfx>();
        const auto& particles = vfx.Host().RequireComponent<engine::ParticleSystem>();
        vfx.SetParentConstraint(anchor).Play();
        // Gives the effect time to emit before the anchor moves.
        Step(8);
        // Moved only after the effect has started: that it stands at exactly 2 one step later
        // shows that it follows its anchor and did not merely copy the position when it was
        // attached.
        anchor.SetPosition({0, 0, 2});
        Step();
        EXPECT_GT(particles.ParticleCount(), 0);
        EXPECT_EQ(vfx.Host().Position().z, 2);
        // The effect has to switch off its own object within the limit. One that loops without end
        // would fail here.
        EXPECT_TRUE(StepUntil([&] { return !vfx.Host().IsActiveSelf(); }, 3));
    }
}

TEST_F(WorldLookTest, EveryStyleDressesTheSceneryClearOfTheTrackAndWithinItsBudget)
{
    engine::Window window({.width = 90, .height = 160, .isOffscreen = true});
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>();
    camera.SetEulerAngles({30, 0, 0});
    GameObject& level = GameObject::Create("Level");
    AddScenery(level, {.length = 200, .clearance = 6, .seed = 3});
    // Counted with the scenery in place but before any style, so the check in the loop measures
    // only what a style adds.
    const int bare = engine::Scene::ObjectCount();

    const std::vector<std::string> styles = Assets::List("Styles");
    ASSERT_EQ(styles.size(), 4u);
    for (const std::string& style : styles) {
        SCOPED_TRACE(style);
        Assets::Load<game::StyleConfig>(style)->ApplyTo(level);
        EXPECT_GT(engine::Scene::ObjectCount(), bare + 100);
        // Measures the vertices in world space, not the pivots, so turning and scaling are taken
        // into account: a piece placed at x = 6 that reaches 2 towards the middle comes to 4 and
        // fails. A renderer without a mesh is skipped by the loop's condition.
        for (const engine::Renderer* renderer : level.Require("Islands").GetComponentsInChildren<engine::Renderer>())
            for (std::size_t i = 0; renderer->GetMesh() && i < renderer->GetMesh()->Data().vertices.size(); ++i)
                ASSERT_GT(std::abs(renderer->Host().TransformPoint(renderer->GetMesh()->Data().vertices[i]).x), 4.5f);
        // Nine views from 0 to 200, both ends included. The limits hold for each picture by
        // itself, so one crowded spot can't be evened out by an empty one.
        for (int z = 0; z <= 200; z += 25) {
            camera.SetPosition({0, 13, z});
            // The step lets the engine take in the new camera position before the picture is drawn
            // and counted.
            Step();
            const engine::PictureStats stats = window.Draw();
            EXPECT_LE(stats.drawCalls, 20);
            EXPECT_LE(stats.triangles, 11000);
        }
    }
}

} // namespace
} // namespace content
