/*
 * Runs a real player into food, gates and blades and checks that its level, node count, mesh and
 * limbs change together. Growth may be spread over many steps, so a test runs on for a while or
 * forces the pending nodes through before it counts them. Cuts are also checked from the other
 * side, by the mesh of the piece left in the world and by the limbs that are dropped.
 */
#include "CreatureTest.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/creature/limbs/Limb.h"
#include "game/creature/limbs/LimbPair.h"
#include "game/creature/view/CreatureHead.h"
#include "game/player/TinyPlayerData.h"

namespace game {
namespace {

namespace Effects = Constants::Effects;

class Growth : public test::CreatureTest {
protected:
    // Reaches well behind the spawn point at z = 0 as well, where the body trails.
    Growth() { world.AddRoad(-60, 200); }

    long PartCount() const
    {
        return std::ranges::count(creature->Children(), int(LayerType::SnakePart), &engine::GameObject::Layer);
    }
    // Null until a cut has left a piece behind. It searches again at each call, so a test sees the
    // current state.
    const engine::MeshData* SlicedMesh() const
    {
        const engine::GameObject* piece = world.Root().Find(CreatureView::SLICED_PART_NAME);
        return piece ? &piece->RequireComponent<engine::MeshRenderer>().GetMesh()->Data() : nullptr;
    }
    // A ring repeats its first vertex at its end, hence the one extra.
    int RingSize() const { return player->GetCreatureConfig()->Body.VerticesInNode + 1; }
};

TEST_F(Growth, FoodOpensTheMouthAndGrowsTheBody)
{
    // Raises the start from level 1 to level 3, which has 15 + 2 * 3 = 21 nodes. Two meals of one
    // level each then give level 5 and 25 nodes.
    TinyPlayerData::SetLengthLevel(2);
    Spawn();
    EXPECT_EQ(NodeCount(), 21);
    std::vector<FoodType> meals;
    player->OnFoodEaten.Subscribe(this, [&](FoodType type) { meals.push_back(type); });
    AddFood({0, 0.4f, 10});
    AddFood({0, 0.4f, 11});
    const auto& jaw = *player->View().Head().GetComponent<engine::Animator>();

    RunTo(5);
    EXPECT_FALSE(jaw.GetBool("IsShouldOpenMouth"));
    RunTo(8.5f);
    EXPECT_TRUE(jaw.GetBool("IsShouldOpenMouth"));
    RunTo(40);
    EXPECT_FALSE(jaw.GetBool("IsShouldOpenMouth"));

    EXPECT_EQ(meals, std::vector(2, FoodType::Blob));
    EXPECT_EQ(EffectCount(Effects::PLUS_ONE), 2);
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(NodeCount(), 25);
    EXPECT_EQ(PartCount(), 25);
    // The mesh has one ring more than the body has nodes.
    EXPECT_EQ(std::ssize(player->View().Mesh()->Data().vertices), 26 * RingSize());
    EXPECT_FLOAT_EQ(player->View().HeadTransform().LocalScale().x, player->Model().NodeScaleMultiplier());
    EXPECT_EQ(creature->GetComponentInChildren<engine::Text>()->GetText(), "5");
}

// Each gate works on the level that the one before it left, so the order of the rows matters. A
// bad gate met at level 1 would kill, and no row does that.
TEST_F(Growth, GatesDoTheirArithmeticAndTheLengthFollows)
{
    using enum TriggerType;
    const struct {
        TriggerType type;
        // What the gate must leave. Division drops the remainder, so 7 / 2 is 3, and 15 + 2 * 3 is
        // 21 nodes. Level 200 would have 415 nodes, but the body stops at 225. Subtraction stops
        // at level 1, multiplication at INT32_MAX, and division by 0 gives level 1.
        int operand, level, nodes;
    } gates[] = {
        {Add, 6, 7, 29},
        {Divide, 2, 3, 21},
        {Divide, 1, 3, 21},
        {Subtract, 5, 1, 17},
        {Multiply, 200, 200, 225},
        {Subtract, 50, 150, 225}, // Still beyond the cap.
        {Divide, 3, 50, 115},     // From beyond the cap, down to the new level's length and no further.
        {Multiply, INT32_MAX, INT32_MAX, 225},
        {Divide, 0, 1, 17},
    };
    Spawn();
    for (const auto& gate : gates) {
        SCOPED_TRACE(&gate - gates);
        const float z = Position().z + 3;
        AddGate(z, gate.type, gate.operand);
        RunTo(z);
        // Stops the creature and forces the pending nodes through, so the count does not depend on
        // the speed of growth.
        world.input = {};
        player->Model().ForceAddNodes(true);
        Step(2);
        // At the top of the int range the level may be up to 50 off; elsewhere it must be exact.
        EXPECT_NEAR(Level(), gate.level, gate.level == INT32_MAX ? 50 : 0);
        EXPECT_EQ(NodeCount(), gate.nodes);
    }
    EXPECT_EQ(EffectCount(Effects::GOOD_SELECTION), 3);
    // Four divisions and two subtractions. Division by 1 counts as bad although it leaves the
    // level as it was.
    EXPECT_EQ(EffectCount(Effects::BAD_SELECTION), 6);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Growth, AnyBadGateKillsAtLevelOneAndThePlateShrinksAway)
{
    Spawn();
    // 1 / 1 would still be level 1, yet the gate kills.
    AddGate(3, TriggerType::Divide, 1);
    world.input = engine::Vec::Forward;
    // Steps by time, because the creature dies short of the gate and would never arrive at its z.
    StepSeconds(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(Position().z, 3);
    EXPECT_EQ(creature->Require("LevelPlate").LocalScale(), engine::Vec::Zero);
    EXPECT_EQ(creature->Require("Head").RequireComponent<engine::Animator>().CurrentClip(), "Fail");
}

TEST_F(Growth, ACutLeavesThePieceBehindAndGivesAMomentOfSafety)
{
    Spawn(20);
    Step();
    const Vector3 cutAt = Nodes()[40].Position;
    // Growth that is still pending when the blade falls; the cut must discard it.
    player->Level().ChangeSnakeLevel(1, {.isDelayed = true});
    Cut(40);
    // Level 20 has 55 nodes, so the cut at 40 takes 15. The level is worked back from what is
    // left: (40 - 15) / 2 is 12 without the remainder.
    EXPECT_EQ(NodeCount(), 40);
    EXPECT_EQ(player->Model().NodesToChange(), 0);
    EXPECT_EQ(PartCount(), 40);
    EXPECT_EQ(Level(), 12);

    // Comes right after the first cut, so it has no effect. The run to z = 20 lets that protection
    // lapse.
    Cut(20);
    EXPECT_EQ(NodeCount(), 40);

    RunTo(20);
    const engine::GameObject& piece = world.Root().Require(CreatureView::SLICED_PART_NAME);
    ASSERT_EQ(std::ssize(SlicedMesh()->vertices), 15 * RingSize());
    EXPECT_VECTOR_NEAR(piece.TransformPoint(SlicedMesh()->vertices[0]), cutAt, 0.6f);

    // So near the head, a creature starts over, and one that already has dies.
    Cut(3);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(NodeCount(), 15);
    RunTo(40);
    Cut(3);
    EXPECT_EQ(deaths, 1);
}

// Level 10 has 35 nodes, but no mesh exists before the first step, so the cut at 34 leaves no
// piece. The step then builds 34 rings, and the 30 nodes added after it have none. A cut at 50
// therefore finds nothing built to take, and one at 30 takes 34 - 30 = 4 rings.
TEST_F(Growth, ACutTakesOnlyTheRingsThatHaveBeenBuilt)
{
    Spawn(10);
    player->Slice(34);
    EXPECT_FALSE(SlicedMesh());
    Step();
    player->Model().AddNodesFromEnd(30);
    player->Slice(50);
    EXPECT_FALSE(SlicedMesh());
    player->Slice(30);
    ASSERT_TRUE(SlicedMesh());
    EXPECT_EQ(std::ssize(SlicedMesh()->vertices), 4 * RingSize());
    EXPECT_LT(std::ranges::max(SlicedMesh()->indices), SlicedMesh()->vertices.size());
}

TEST_F(Growth, LegsKeepTheirPlacesAndAreDroppedByACut)
{
    Spawn(1, CreatureType::Lizard);
    const auto pairs = creature->GetComponentsInChildren<LimbPair>();
    ASSERT_EQ(pairs.size(), 2u);
    RunTo(2);
    EXPECT_EQ(pairs[0]->CurrentNodeIndex(), 4);
    EXPECT_EQ(pairs[1]->CurrentNodeIndex(), 10);

    player->Level().ChangeSnakeLevel(80, {.isDelayed = false});
    RunTo(10);
    EXPECT_EQ(pairs[0]->CurrentNodeIndex(), 5) << "held near the head";
    const engine::GameObject& hind = pairs[1]->Limbs()->Host();
    EXPECT_VECTOR_NEAR(hind.Position(), Nodes()[16].Position, 1e-4f);
    EXPECT_FLOAT_EQ(hind.LocalScale().x, player->Model().NodeScaleMultiplier());

    // A cut at the node count takes nothing off, so no limb is dropped.
    player->Slice(NodeCount());
    EXPECT_EQ(engine::Scene::FindComponents<Limb>().size(), 2u);

    Step();
    const Vector3 referenceNode = Nodes()[106].Position;
    player->Slice(15);
    RunTo(20);
    const auto limbs = engine::Scene::FindComponents<Limb>();
    // Both pairs keep a limb of their own, and the third is the dropped one. It sits beside the
    // creature in the tree and not under it, so it stays behind when the creature moves.
    ASSERT_EQ(limbs.size(), 3u);
    EXPECT_EQ(limbs[2]->Host().Parent(), creature->Parent());
    EXPECT_VECTOR_NEAR(limbs[2]->Host().Position(), referenceNode, 1e-4f);
    EXPECT_FLOAT_EQ(hind.LocalScale().x, player->Model().NodeScaleMultiplier());

    // A bare head has nowhere for legs.
    player->Model().StartSlicing(1);
    Step();
    // -1 stands for a pair that has no node to sit on.
    EXPECT_EQ(pairs[0]->CurrentNodeIndex(), -1);
}

} // namespace
} // namespace game
