/*
 * Drives a creature along roads built in a small test world and checks where it goes when ramps,
 * walls, holes, obstacles, a pipe, a rotating body or a path get in its way. The tests lay out the
 * world, spawn the creature, set world.input and step the simulation until a position or a state
 * is reached. Much of the checking turns on the movement modifier, a temporary takeover of the
 * creature's motion: which one is running, which may replace it, and how head and body stand once
 * it is gone.
 */
#include "CreatureTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/common/CollisionHandler.h"
#include "game/creature/limbs/Limb.h"
#include "game/creature/limbs/RotatingBody.h"
#include "game/creature/movement/PushSnakeMovement.h"
#include "game/creature/movement/RotationMovement.h"
#include "game/run/level/SwitchCameraTrigger.h"

namespace game {
namespace {

using engine::Vec;

class Movement : public test::CreatureTest {
protected:
    template<class T>
    bool IsRunning() const
    {
        // With no modifier running the cast gets a null pointer and yields null, so the answer is
        // false rather than a crash.
        return dynamic_cast<T*>(player->Movement().MovementModifier()) != nullptr;
    }

    // Measures how far the body has been torn apart: the widest distance between neighbours,
    // counting the head to the first node as well. It needs at least one node.
    float LargestGap() const
    {
        float gap = engine::Distance(Position(), Nodes()[0].Position);
        for (std::size_t i = 1; i < Nodes().size(); ++i)
            gap = std::max(gap, engine::Distance(Nodes()[i].Position, Nodes()[i - 1].Position));
        return gap;
    }
};

TEST_F(Movement, KeepsToTheRoadAtItsHeightAndSpeed)
{
    world.AddRoad(-10, 100);
    Spawn();
    // A short run first, so that the measured second starts with the creature already moving.
    RunTo(1);
    const float start = Position().z;
    StepSeconds(1);
    EXPECT_NEAR(Position().z - start, 9, 0.01f);

    // The first pass ends at x 3 and the second starts from there, so it has to cross about 6
    // units within its 1.5 seconds.
    for (const float side : {1.0f, -1.0f}) {
        world.input.x = side * 0.01f;
        StepSeconds(1.5);
        EXPECT_NEAR(Position().x, side * 3, 0.1f);
        EXPECT_NEAR(Position().y, player->MovementConfig()->GroundDistance + 0.05f, 0.01f);
    }
}

TEST_F(Movement, ClimbsARampStopsAtAWallAndFallsThroughAHole)
{
    world.AddRoad(-10, 100);
    // At z 14 the head is 4 past the ramp's middle: 4 * tan 15° gives about 1.07 of climb, the
    // box's half thickness adds 0.1, and the head's own height over the ground brings it to about
    // 1.5.
    world.AddBox(LayerType::Ground, {0, 0, 10}, {7, 0.2f, 10}).SetEulerAngles({-15, 0, 0});
    engine::GameObject& wall = world.AddBox(LayerType::Ground, {0, 1, 30}, {7, 2, 1});
    world.AddBox(LayerType::Holes, {0, 0, 45}, {7, 0.1f, 10});
    Spawn();

    RunTo(14);
    EXPECT_NEAR(Position().y, 1.5f, 0.2f);
    // At 9 a second these 4 seconds would carry the head far beyond z 30, so resting at 28.6, just
    // short of the wall's face at 29.5, shows that it was stopped. The low height shows that it
    // also came down off the ramp.
    StepSeconds(4);
    EXPECT_NEAR(Position().z, 28.6f, 0.15f);
    EXPECT_LT(Position().y, 0.4f);

    // The wall stands before the hole, which spans z 40 to 50, so it has to go before the fall can
    // be tested.
    wall.Destroy();
    RunTo(42.5f);
    EXPECT_LT(Position().y, -0.5f);

    world.input = {};
    StepSeconds(0.5);
    EXPECT_LT(LargestGap(), 0.25f) << "the body falls with its head";
}

TEST_F(Movement, IsPushedBackTailFirstByAnObstacleDeadAhead)
{
    world.AddRoad(-10, 100);
    AddObstacle({0, 0.5f, 10}, {9, 1, 1}); // No way round: each bounce drifts a little with the wiggle.
    Spawn();
    world.input = Vec::Forward;
    ASSERT_TRUE(StepUntil([&] { return IsRunning<BackwardPushSnakeMovement>(); }, 2));
    const float contact = Position().z;
    EXPECT_GT(EffectCount(Constants::Effects::HIT), 0);

    // Without input the creature does not run into the obstacle again, so the distance lost is
    // that of a single push.
    world.input = {};
    ASSERT_TRUE(StepUntil([&] { return !player->Movement().MovementModifier(); }, 1));
    EXPECT_LT(Position().z, contact - 1.5f);
    EXPECT_LT(LargestGap(), 0.25f);

    world.input = Vec::Forward;
    // The obstacle's near face is at 10 - 0.5 = 9.5. Five seconds of forward input leave time for
    // repeated bounces, none of which may carry the head over that line.
    EXPECT_FALSE(StepUntil([&] { return Position().z > 9.5f; }, 5)) << "it must never get through";
}

// Bounce after bounce, the finger keeps what it gains across: the head is not drawn back to its tail's line.
TEST_F(Movement, GetsRoundAWideObstacleWithAGentleDrag)
{
    world.AddRoad(-10, 100);
    // The obstacle's sides, where the creature meets it, the way round, and how long a drag of 0.3 screen widths a
    // second may take; the second runs from the rail.
    for (const auto& [left, right, from, way, seconds] :
         {std::tuple(-3.5f, 1.5f, 0.0f, 1.0f, 3.0), {0.0f, 3.5f, 3.0f, -1.0f, 2.0}}) {
        SCOPED_TRACE(from);
        engine::GameObject& obstacle = AddObstacle({(left + right) / 2, 0.5f, 10}, {right - left, 1, 1});
        Spawn();
        creature->SetPosition(Position() + Vector3(from, 0, 0));
        world.input = Vec::Forward;
        ASSERT_TRUE(StepUntil([&] { return IsRunning<BackwardPushSnakeMovement>(); }, 2));

        // The input is a share of the screen's width per step, so the rate per second is
        // multiplied by the step's length.
        world.input.x = way * 0.3f * engine::Time::STEP;
        // The obstacle ends at z 10.5, so a head beyond 11 has got round it and not merely slid
        // along its face.
        EXPECT_TRUE(StepUntil([&] { return Position().z > 11; }, seconds));
        // Creature and obstacle are removed at once, so that the next row does not meet the
        // leftovers of this one.
        creature->DestroyImmediate();
        obstacle.DestroyImmediate();
    }
}

TEST_F(Movement, IsPushedAsideByAGlancingBlowAndCannotSteerIntoAnObstacle)
{
    world.AddRoad(-10, 100);
    // The box covers x 0.2 to 2.2 and z 10 to 30, so a head running along x 0 only clips its left
    // edge.
    AddObstacle({1.2f, 0.5f, 20}, {2, 1, 20});
    Spawn();
    world.input = Vec::Forward;
    ASSERT_TRUE(StepUntil([&] { return IsRunning<PushSnakeMovement>(); }, 2));
    ASSERT_TRUE(RunTo(15));
    EXPECT_LT(Position().x, -1);

    world.input.x = 0.02f;
    // From z 15, 1.5 seconds at 9 a second reach about 28.5, still beside the obstacle. Any
    // crossing of x 0 would therefore be a push into its side, not a turn behind its far end.
    EXPECT_FALSE(StepUntil([&] { return Position().x > 0; }, 1.5));
}

TEST_F(Movement, WindsRoundAPipeBackOutwardAndComesOffItAtAnySpeed)
{
    world.AddRoad(-30, 10);
    world.AddRoad(24, 100);
    AddPipe(10, 25);
    for (const float speed : {9.0f, 13.3f, 17.9f}) {
        SCOPED_TRACE(speed);
        Spawn(10, CreatureType::Lizard);
        // Set after spawning, because the config is reached through the player, and set anew on
        // each pass for the fresh creature.
        player->MovementConfig()->ForwardSpeed = speed;
        ASSERT_TRUE(RunTo(16));
        ASSERT_TRUE(IsRunning<RotationMovement>());

        // A weaker modifier is turned down.
        player->Movement().SetMovementModifier(
            std::make_shared<PushSnakeMovement>(player->MovementConfig(), 0.3f, Vec::Left, 1.0f));
        Step();
        // The pipe's axis runs at x 0 and y -0.2. Taking away the axis point at the head's own z
        // leaves only the radial offset, whose length is the distance from the axis.
        const Vector3 outward = Position() - Vector3(0, -0.2f, Position().z);
        EXPECT_NEAR(engine::Length(outward), 0.5f + 0.32f * player->Model().NodeScaleMultiplier(), 0.01f);
        EXPECT_LT(engine::Angle(outward, player->Model().GetHeadUpVector()), 40) << "it lags a little";
        // At z 16 the head hangs below the pipe, so it really has wound round and not just run
        // along the top.
        EXPECT_LT(outward.y, -0.5f);

        ASSERT_TRUE(RunTo(35));
        EXPECT_FALSE(player->Movement().MovementModifier());
        // An exact comparison: even the last node has to be fully upright again, not nearly so.
        EXPECT_EQ(Nodes().back().UpVector, Vec::Up);
        EXPECT_NEAR(Position().y, player->MovementConfig()->GroundDistance + 0.05f, 0.01f);
        creature->DestroyImmediate();
    }
}

// The axis lies at y 0.35, about the height of the head, and to its left. Outward from the axis is
// thus straight right, which is why the nodes are expected to point their up vectors at
// Vec::Right.
TEST_F(Movement, LeansAwayFromARotatingBodyAndSlipsOnItWithoutBeingTakenOver)
{
    world.AddRoad(-10, 100);
    // Its axis runs along the road, 2 to the left of the head.
    engine::GameObject& body = world.AddBox(LayerType::InteractiveItems, {-2, 0.35f, 20}, {7, 2, 20});
    body.AddComponent<RotatingBody>(
        {.entryPoint = body.CreateChild("Entry", {0, 0, -10}), .exitPoint = body.CreateChild("Exit", {0, 0, 10})});
    Spawn(1, CreatureType::Lizard);
    const auto& legs = *creature->GetComponentInChildren<Limb>()->Host().GetComponentInChildren<engine::Animator>();

    RunTo(5);
    EXPECT_FALSE(legs.GetBool("IsSlipping"));
    ASSERT_TRUE(RunTo(15));
    EXPECT_TRUE(legs.GetBool("IsSlipping"));
    // Unlike the pipe, this body tilts the creature while ordinary steering stays in charge.
    EXPECT_FALSE(player->Movement().MovementModifier());
    for (const Node& node : Nodes())
        EXPECT_LT(engine::Angle(node.UpVector, Vec::Right), 10);

    ASSERT_TRUE(RunTo(40));
    EXPECT_FALSE(legs.GetBool("IsSlipping"));
    EXPECT_VECTOR_NEAR(Nodes().back().UpVector, Vec::Up, 1e-5f);
}

// The path's children sit at offsets from its box at z 6, so the points are (2, 0.4, 10) and (-2,
// 0.4, 18). The first is checked when the head reaches z 10, the last when the modifier ends.
TEST_F(Movement, APathTakesOverFromABackwardPushHeadFirst)
{
    world.AddRoad(-10, 100);
    Spawn();
    RunTo(5);
    player->Movement().RunMovementModifier(
        std::make_shared<BackwardPushSnakeMovement>(player->MovementConfig(), 0.3f, Vec::Back, 100.0f));
    engine::GameObject& path = world.AddBox(LayerType::InteractiveItems, {0, 0.4f, 6}, {7, 1, 1});
    path.AddComponent<PathElement>(
        {.points = {path.CreateChild("First", {2, 0, 4}), path.CreateChild("Last", {-2, 0, 12})}});

    ASSERT_TRUE(RunTo(10));
    EXPECT_NEAR(Position().x, 2, 0.3f);
    // A backward push leads with the tail. After the takeover the first node must sit on the head
    // again and face forward, or the body would follow the path the wrong way round.
    EXPECT_VECTOR_NEAR(Nodes()[0].Position, Position(), 1e-4f);
    EXPECT_GT(Nodes()[0].Direction.z, 0);
    ASSERT_TRUE(StepUntil([&] { return !player->Movement().MovementModifier(); }, 0.5));
    EXPECT_VECTOR_NEAR(Position(), Vector3(-2, 0.35f, 18), 0.7f);
}

TEST_F(Movement, SpeedsUpGraduallyUnlessAModifierIsRunning)
{
    world.AddRoad(-10, 100);
    Spawn();
    CreatureMovement& movement = player->Movement();
    movement.IncreaseSnakeSpeed(2, 1);
    StepSeconds(0.5);
    // Halfway through the one second rise from 1 to 2 the multiplier is 1.5, so the change is
    // linear. The next check shows that it holds at 2 instead of climbing on.
    EXPECT_NEAR(movement.SpeedMultiplier(), 1.5f, 0.04f);
    StepSeconds(2);
    EXPECT_NEAR(movement.SpeedMultiplier(), 2, 0.02f);

    movement.RunMovementModifier(std::make_shared<PushSnakeMovement>(player->MovementConfig(), 0.3f, Vec::Left, 1.0f));
    movement.IncreaseSnakeSpeed(3, 1);
    // Twice the requested second passes and the multiplier is still 2: a request made while a
    // modifier runs is dropped, not put off.
    StepSeconds(2);
    EXPECT_NEAR(movement.SpeedMultiplier(), 2, 0.02f);
}

TEST_F(Movement, ACameraZoneHearsThePlayersHeadAlone)
{
    world.AddRoad(-10, 100);
    engine::GameObject& zone = world.AddBox(LayerType::Default, {0, 1, 10}, {7, 2, 4});
    // The mask lets all layers through, so it cannot be what keeps the limbs and the rest of the
    // body from setting off the zone.
    auto& trigger = zone.AddComponent<SwitchCameraTrigger>({.collisionHandler = zone.AddComponent<CollisionHandler>(),
                                                            .onEnterCameraIndex = 2,
                                                            .onExitCameraIndex = 5,
                                                            .layerMask = engine::LayerMask::All()});
    std::vector<int> cameras;
    // Both events write to one list, which therefore shows their order as well as any repeat: a
    // second body part heard would add a third entry.
    for (engine::Event<int>* event : {&trigger.OnEnter, &trigger.OnExit})
        event->Subscribe(this, [&](int index) { cameras.push_back(index); });
    Spawn(1, CreatureType::Lizard);
    RunTo(20);
    EXPECT_EQ(cameras, std::vector({2, 5}));
}

} // namespace
} // namespace game
