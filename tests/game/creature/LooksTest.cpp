/*
 * Checks how creatures look: triangle budgets, hats, skins, figure textures and the level plate. A
 * test builds a creature, an enemy or a bare figure, changes its look and reads back meshes,
 * materials, colours or text.
 */
#include "CreatureTest.h"
#include "content/creatures/CreatureRig.h"
#include "engine/render/Renderer.h"
#include "game/config/ShopItemConfig.h"
#include "game/creature/limbs/Limb.h"
#include "game/creature/view/SnakeLevelPlaneController.h"

namespace game {
namespace {

using engine::MeshRenderer;

class Looks : public test::CreatureTest {
protected:
    Looks() { world.AddRoad(-60, 100); }

    // Sums the whole tree under `root`, so legs and hats count toward the budget. A renderer
    // without a mesh adds nothing.
    static int TriangleCount(const engine::GameObject& root)
    {
        int count = 0;
        for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
            count += renderer->GetMesh() ? renderer->GetMesh()->TriangleCount() : 0;
        return count;
    }
};

TEST_F(Looks, EveryKindRunsAtFullSizeWithinItsBudgetAndWearsEveryHat)
{
    for (const CustomCreatureSettings& kind : world.Config().CustomizationConfig->Animals) {
        SCOPED_TRACE(engine::NameOf(kind.CreatureType));
        Spawn(500, kind.CreatureType);
        ASSERT_TRUE(RunTo(20));
        // The recorded effects are not cleared between kinds, so this covers all the kinds run so
        // far.
        EXPECT_EQ(EffectCount(Constants::Effects::HIT), 0);

        const engine::GameObject& mount = creature->GetComponentInChildren<HatMounter>()->Host();
        for (const HatType type : engine::EnumValues<HatType>()) {
            ShopHatItemConfig hat;
            hat.Prefab = engine::Template("Models/Hats/" + engine::NameOf(type));
            hat.Type = type;
            player->MountToHead(hat);
            // The hat before is never taken off by the test. After this step only the new one may
            // hang on the mount.
            Step();
            ASSERT_EQ(mount.ChildCount(), 1);
            EXPECT_EQ(mount.Child(0).Name(), engine::NameOf(type));
            EXPECT_LE(TriangleCount(*creature), 10'000);
        }
        player->RemoveHat();
        Step();
        EXPECT_EQ(mount.ChildCount(), 0);
        // Clears the road at once, so that the next kind starts on it alone.
        creature->DestroyImmediate();
    }

    const SnakeEnemy& enemy = content::AddEnemy(world.Root(), {}, {.level = 500});
    Step();
    EXPECT_LE(TriangleCount(enemy.Host()), 2'500);
}

TEST_F(Looks, ASkinDressesHeadBodyAndLegs)
{
    Spawn(1, CreatureType::Lizard);
    const auto& skin = engine::Assets::Load<content::CreatureKind>("Creatures/Enemy")->skin;
    player->SetMaterial(skin);
    // The first entry of the skin dresses the skull and the legs, with its second material in
    // their second slot. The second entry dresses the body.
    EXPECT_EQ(creature->Require("Skull").RequireComponent<MeshRenderer>().SharedMaterials()[1], skin[0].Materials[1]);
    EXPECT_EQ(creature->Require("LegL").RequireComponent<MeshRenderer>().SharedMaterials()[1], skin[0].Materials[1]);
    EXPECT_EQ(creature->RequireComponent<MeshRenderer>().SharedMaterial(), skin[1].Materials[0]);
}

TEST_F(Looks, AFiguresTexturesChangeWithoutTouchingTheSharedMaterials)
{
    engine::GameObject& figure = world.Root().CreateChild("Figure");
    content::BuildCreatureFigure(figure, CreatureType::Snake);
    const auto shared = figure.RequireComponent<MeshRenderer>().SharedMaterial();
    const auto before = shared->MainTexture();

    // A copy, so the slot list can be changed without altering the Lizard's own config.
    MaterialsConfig other = content::CreatureKind::Load(CreatureType::Lizard)->skin[1];
    other.MaterialsSlotsIndices = {0};
    figure.RequireComponent<MaterialsController>().SetTextures({&other, 1});
    EXPECT_EQ(figure.RequireComponent<MeshRenderer>().SharedMaterial()->MainTexture(),
              other.Materials[0]->MainTexture());
    // The figure now shows another texture, while the material it shared at first keeps its own,
    // so other users of that material see no change.
    EXPECT_EQ(shared->MainTexture(), before);
}

TEST_F(Looks, ThePlateTakesASkinsColourIfItHasOneAndCanCountUp)
{
    Spawn();
    const auto& background = creature->Require("Background").RequireComponent<engine::Image>();
    player->View().RefreshCounterColor("Lizard 1");
    const engine::Color orange = background.GetColor();
    EXPECT_GT(orange.r, orange.b);
    // An unknown skin name leaves the last colour in place.
    player->View().RefreshCounterColor("No such skin");
    EXPECT_EQ(background.GetColor(), orange);

    const auto& text = *creature->GetComponentInChildren<engine::Text>();
    creature->GetComponentInChildren<SnakeLevelPlaneController>()->RefreshSnakeLevel(PlateChange::CountUp, 100);
    // About 50 of 100 after a quarter of a second means that the count takes roughly half a
    // second. By 0.75 seconds it has ended, exactly on the target.
    StepSeconds(0.25);
    EXPECT_NEAR(std::stoi(text.GetText()), 50, 8);
    StepSeconds(0.5);
    EXPECT_EQ(text.GetText(), "100");
}

} // namespace
} // namespace game
