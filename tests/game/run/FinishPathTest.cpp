/*
 * Tests the finish path, first as bare geometry and then as the ride that ends a run. The geometry
 * half builds helices joined by straight gaps and asks for points, directions and stopping
 * distances by the length travelled. The ride half opens short levels, lets the creature cross the
 * line and checks the multiplier, the win count and where the body comes to rest.
 */
#include "game/run/finish_path/FinishPath.h"

#include "RunTest.h"
#include "engine/spline/BezierPath.h"
#include "game/run/finish_path/FinishChestController.h"
#include "game/run/finish_path/LinePathElement.h"
#include "game/run/finish_path/ScrewPathElement.h"
#include "game/ui/screens/UIStateListner.h"

using namespace game;
using engine::Vector3;

namespace {

/// Three helices of two turns, with gaps of 4 and 8 between them.
class FinishPathTest : public test::ServiceTest {
protected:
    // The length of one helix of radius 0.5: two turns are 2π of ground and climb 2, so the square
    // root of 6.2832² + 2² is 6.5938.
    static constexpr float HELIX = 6.5938f;

    static void Build(engine::GameObject& root)
    {
        FinishPath::Wiring wiring;
        ScrewPathElement* previous = nullptr;
        // Each helix climbs 2, so the next one starts 2 higher and the gaps run level along z.
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(0, 2, 4), Vector3(0, 4, 12)}) {
            auto& helix =
                root.CreateChild("Helix", at)
                    .AddComponent<ScrewPathElement>(
                        {.verticalStep = 1, .turnCount = 2, .direction = RotationDirection::CounterClockwise});
            // The first helix has nothing before it. The elements thus alternate helix, gap,
            // helix, in the order in which they are travelled.
            if (previous) {
                // The gap's own position does not matter, since its line takes its ends from the
                // two helices it joins.
                engine::GameObject& gap = *wiring.elements.emplace_back(root.CreateChild("Gap", {1, 2, 3}));
                gap.AddComponent<engine::BezierPath>();
                gap.AddComponent<LinePathElement>({{previous, LinePointType::End}, {helix, LinePointType::Start}, 1});
            }
            wiring.elements.emplace_back(helix.Host());
            previous = &helix;
        }
        root.AddComponent<FinishPath>(wiring).Rebuild();
    }

    FinishPath& _path = engine::Template("Path", Build).Instantiate<FinishPath>();
};

} // namespace

TEST_F(FinishPathTest, FindsPointsAcrossItsPieces)
{
    EXPECT_NEAR(_path.Length(), 3 * HELIX + 12, 0.01f);
    // An eighth of a helix is a quarter turn and climbs 2 / 8 = 0.25. A distance of 999 is cut
    // back to the path's end, at height 4 + 2 = 6.
    const std::pair<float, Vector3> cases[] = {
        {0, {0.5f, 0, 0}}, {HELIX / 8, {0, 0.25f, 0.5f}}, {HELIX + 3, {0.5f, 2, 3}}, {999, {0.5f, 6, 12}}};
    for (const auto& [distance, point] : cases)
        EXPECT_VECTOR_NEAR(_path.GetPointAtDistance(distance), point, 0.01f);
    // The margin is wide because the helix is still climbing at its end: the upward part of its
    // direction is 2 / 6.5938, about 0.3.
    EXPECT_VECTOR_NEAR(_path.GetDirectionAtDistance(999), engine::Vec::Forward, 0.45f);

    // Once clamped, what lay on the first gap winds down the second helix instead.
    _path.ClampElements(2 * HELIX + 5);
    // The second helix starts at distance HELIX + 4 and height 2. Half a helix before that is one
    // full turn lower, at height 1 with x back at 0.5.
    EXPECT_VECTOR_NEAR(_path.GetPointAtDistance(HELIX + 4 - HELIX / 2), Vector3(0.5f, 1, 4), 0.01f);
}

TEST_F(FinishPathTest, ABodyStopsOverTheFirstGapThatItCannotBridge)
{
    EXPECT_NEAR(_path.GetMaxDistance(3.4f, 0.5f), HELIX + 3.4f, 0.01f);
    EXPECT_NEAR(_path.GetMaxDistance(3.6f, 0.5f), 2 * HELIX + 4 + 3.6f, 0.01f);
    EXPECT_EQ(_path.GetMaxDistance(7.6f, 0.5f), _path.Length());
}

TEST_F(FinishPathTest, TightensItsHelices)
{
    bool isDone = false;
    _path.ChangeRadius(0.5f, 2, [&] { isDone = true; });
    StepSeconds(0.4);
    EXPECT_FALSE(isDone);
    StepSeconds(0.2);
    EXPECT_TRUE(isDone);
    // The 0.5 passed above is a factor, not a target: the radius goes from 0.5 to 0.25.
    EXPECT_VECTOR_NEAR(_path.GetPointAtDistance(0), Vector3(0.25f, 0, 0), 0.001f);
    // At radius 0.25 a helix is 3.7242 long, the root of 3.1416² + 2². The gaps keep their 12.
    EXPECT_NEAR(_path.GetProportionalLength(), (3 * 3.7242f + 12) / _path.Length(), 0.001f);
}

using FinishRideTest = test::RunTest;

TEST_F(FinishRideTest, TheLevelDecidesTheMultiplierAndTheCreatureComesToRestOnThatCylinder)
{
    for (const auto& [level, multiplier] : {std::pair(1, 1), {11, 1}, {12, 2}, {32, 4}, {58, 5}}) {
        SCOPED_TRACE(level);
        // All rows share one fixture, so the count has to start from zero for each.
        _wins = 0;
        Open(LevelOf("", 10), level);
        // Taken only after Open, since each pass gets a new body.
        const NodeList& nodes = Body().Model().Nodes();
        ASSERT_TRUE(RunTo(10));
        LetGo();
        ASSERT_TRUE(StepUntil([&] { return _wins > 0; }));
        EXPECT_EQ(Level().Multiplier(), multiplier);
        EXPECT_EQ(Player()->CreatureController(), nullptr);

        const Vector3 axis = All<ScrewPathElement>().at(multiplier - 1)->Host().Position();
        // Height is left out, so this asks only whether the body is wrapped round the right
        // cylinder, towards the head as well as at the tail.
        for (const Node& node : {nodes[2], nodes.back()})
            EXPECT_NEAR(std::hypot(node.Position.x - axis.x, node.Position.z - axis.z), 1.25f, 0.01f);
        StepSeconds(2);
        // Two more seconds must not raise the win a second time.
        EXPECT_EQ(_wins, 1);
    }
}

TEST_F(FinishRideTest, TheChestHoldsTheWinAndTheResumeAdBackUntilARewardIsTaken)
{
    Open(LevelOf("", 10), 59);
    bool isOpen = false;
    All<FinishChestController>().at(0)->OnChestOpened.Subscribe(this, [&] { isOpen = true; });
    Hold();
    ASSERT_TRUE(StepUntil([&] { return isOpen; }));
    StepSeconds(5);
    EXPECT_EQ(Level().Multiplier(), 5);
    EXPECT_TRUE(UIStateListner::LockAppOpenInter);
    EXPECT_EQ(_wins, 0);
}

TEST_F(FinishRideTest, AMealNotYetSwallowedCountsAtTheLine)
{
    Open(LevelOf("", 10));
    ASSERT_TRUE(RunTo(9));
    // The growth is queued and delayed just before the line, so it is still pending when the
    // finish takes control. The node count shows that it was applied in full by then.
    Body().Level().ChangeSnakeLevel(39, {.isDelayed = true, .putToQueue = true});
    ASSERT_TRUE(StepUntil([] { return !Player()->CreatureController(); }));
    EXPECT_EQ(std::ssize(Body().Model().Nodes()), 39 * Body().GetCreatureConfig()->LengthForOneLevel());
}
