/*
 * Sets a player against enemies that it catches, bites or only bumps into, and checks levels,
 * leftover pieces and materials. A bite is recognised by its recorded effect, and the end of a
 * meal by the enemy reference turning false when the enemy is destroyed.
 */
#include "CreatureTest.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

class Meal : public test::CreatureTest {
protected:
    Meal() { world.AddRoad(-30, 200); }

    // Wakes the enemy and makes `enemy` point to it, so only the last one added is tracked.
    SnakeEnemy& AddEnemy(Vector3 at, int level, std::vector<Vector3> path = {})
    {
        SnakeEnemy& added = content::AddEnemy(world.Root(), at, {.level = level, .path = std::move(path)});
        added.Controller().SetInputActive(true);
        enemy = added.Host();
        return added;
    }

    // Looks at the effects recorded so far, so a test that waits for a second bite must clear them
    // first.
    bool RunUntilBite()
    {
        world.input = engine::Vec::Forward;
        return StepUntil([&] { return EffectCount(Constants::Effects::EAT_GREEN_SNAKE) > 0; }, 5);
    }

    engine::Ref<engine::GameObject> enemy;
};

TEST_F(Meal, AnEnemyFollowsItsPathToTheEnd)
{
    // Path points are offsets from the start: z = 5 + 6 = 11 for the first and 5 + 14 = 19 for the
    // last.
    AddEnemy({0, 0, 5}, 3, {{2, 0, 6}, {-2, 0, 14}});
    ASSERT_TRUE(StepUntil([&] { return enemy->Position().z > 11; }, 5));
    EXPECT_NEAR(enemy->Position().x, 2, 0.3f);
    StepSeconds(6);
    EXPECT_VECTOR_NEAR(enemy->Position(), Vector3(-2, 0.3f, 19), 0.6f);
}

TEST_F(Meal, AnEnemyCaughtFromBehindIsSwallowedWholeAndOnce)
{
    CreatureModel& victim = AddEnemy({0, 0, 12}, 5, {{0, 0, 80}}).Controller().Model();
    Spawn(5);
    ASSERT_TRUE(RunUntilBite());
    // An enemy swallowed whole gives its full level, so 5 + 5 = 10, and the body ends at 15 + 2 *
    // 10 = 35 nodes.
    EXPECT_EQ(Level(), 10);

    // The tail is held in the mouth, whatever the victim meets and whether or not it is awake.
    engine::GameObject& pipe = AddPipe(enemy->Position().z + 1, 60);
    Step(3);
    pipe.Destroy();
    EXPECT_VECTOR_NEAR(victim.Nodes().back().Position, Position(), 0.4f);
    enemy->RequireComponent<SnakeEnemy>().Controller().SetInputActive(false);
    Step();
    EXPECT_VECTOR_NEAR(victim.Nodes().back().Position, Position(), 0.6f);

    ASSERT_TRUE(StepUntil([&] { return !enemy; }, 1));
    // The swallowed enemy is gone, but its bulge is still travelling down the body.
    EXPECT_GT(std::ranges::max(Nodes(), {}, &Node::EffectNodeScale).EffectNodeScale, 1.3f);
    StepSeconds(4);
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(NodeCount(), 35);
    EXPECT_EQ(EffectCount(Constants::Effects::EAT_GREEN_SNAKE), 1);
    EXPECT_FALSE(world.Root().Find(CreatureView::SLICED_PART_NAME));
}

// The enemy's level makes no difference here: a level 1 and a level 20 enemy both take the player
// from 20 to 21.
TEST_F(Meal, ABiteAtTheNeckGetsOneLevelAndLeavesTheRest)
{
    for (const int level : {1, 20}) {
        SCOPED_TRACE(level);
        world.effects.clear();
        AddEnemy({0, 0, 0.7f}, level);
        Step();
        Spawn(20);
        ASSERT_TRUE(RunUntilBite());
        EXPECT_EQ(Level(), 21);
        EXPECT_TRUE(StepUntil([&] { return !enemy; }, 1));
        // Removes the piece, so that the next round can only find its own.
        world.Root().Require(CreatureView::SLICED_PART_NAME).DestroyImmediate();
        creature->DestroyImmediate();
    }
}

TEST_F(Meal, ABiggerEnemyIsRedAndInTheWayUntilItIsOutgrown)
{
    // One level above the player is enough to bar the way; the second spawn at level 6 shows that
    // an equal level can be eaten.
    AddEnemy({0, 0, 12}, 6);
    Spawn(5);
    const auto& skin = enemy->RequireComponent<engine::MeshRenderer>();
    EXPECT_EQ(skin.SharedMaterial(), world.Config().GlobalEnemiesConfig.CannotEatTailMaterial);
    world.input = engine::Vec::Forward;
    const auto isInsideIt = [&] { return engine::Distance(Position(), enemy->Position()) < 0.7f; };
    EXPECT_FALSE(StepUntil(isInsideIt, 3));
    EXPECT_GT(EffectCount(Constants::Effects::HIT), 0);
    EXPECT_EQ(Level(), 5);

    creature->DestroyImmediate();
    Spawn(6);
    EXPECT_EQ(skin.SharedMaterial(), world.Config().GlobalEnemiesConfig.CanEatTailMaterial);
    EXPECT_TRUE(RunUntilBite());
}

TEST_F(Meal, AHalfSwallowedEnemyGoesWhenAllRoutinesAreStopped)
{
    AddEnemy({0, 0, 15}, 20);
    Spawn(20);
    ASSERT_TRUE(RunUntilBite());
    Step(3);
    // The enemy must still be there after three steps, or the stop below would not catch a swallow
    // halfway.
    ASSERT_TRUE(enemy);
    Service<ICoroutineRunnerService>().StopAllCoroutines();
    Step(2);
    EXPECT_FALSE(enemy);
}

} // namespace
} // namespace game
