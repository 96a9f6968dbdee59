/*
 * Steps the creature's node model by hand, on a plain config with round numbers, and checks how
 * the body grows, shrinks, swells, tapers and follows its leading end. Most changes are requested
 * first and then take effect in Simulate, so the number of steps between the two is part of what
 * is tested. The later tests take the scale effects, the wiggle and the up vector resolvers on
 * their own and compare them with values worked out by hand.
 */
#include "engine/core/Time.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/model/DistanceResolvers.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/creature/model/SnakeNodeValidator.h"
#include "game/creature/model/UpVectorResolvers.h"
#include "game/creature/model/WigglingPositionEffect.h"
#include "game/run/finish_path/FinishPath.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Curve;
using engine::GameObject;
using engine::Vec;
using engine::Vector3;

constexpr float STEP = engine::Time::STEP;

/// 10 nodes half a unit apart, and at most 40.
std::shared_ptr<CreatureConfig> PlainConfig()
{
    auto config = std::make_shared<CreatureConfig>();
    config->General.NodeDistance = 0.5f;
    config->FirstLevelSettings = {.ScaleForTheFirstLevel = 1, .LengthForFirstLevel = 5};
    // The body widens from 1 at the head to 2 at the tail and keeps its height. Over the last unit
    // of length, which is two node distances, both are damped down to 0.
    config->Body = {.NodesDistanceNormalizationDuration = 1,
                    .MaxSnakeScale = 3,
                    .MaxLength = 20,
                    .XBodyScaleCurve = Curve::Linear({{0, 1}, {1, 2}}),
                    .YBodyScaleCurve = Curve::Constant(1),
                    .BodyEndDampingCurve = Curve::Linear({{0, 1}, {1, 0}}),
                    .BodyEndDampingLength = 1,
                    .BodyNormalizationDuration = 1};
    // Speeds are lengths a second. With nodes 0.5 apart, 3 makes 6 nodes a second, and 30 makes
    // 60, or one in each step. The node counts are those still pending, so a long queue is worked
    // off faster.
    config->GrowSpeedSettings = {.minSpeed = 3, .minNodesCount = 10, .maxSpeed = 30, .maxNodesCount = 20};
    config->ReductionSpeedSettings = {.minSpeed = 15, .maxSpeed = 15};
    return config;
}

class Model : public test::EngineTest {
protected:
    Model() { model.Initialize(); }

    void Simulate(int steps)
    {
        for (int i = 0; i < steps; ++i)
            model.Simulate(STEP, true);
    }

    GameObject& root = GameObject::Create("Creature");
    std::shared_ptr<CreatureConfig> config = PlainConfig();
    // Members are initialised in the order they are declared, so `root` and `config` must stand
    // above the model, and `nodes`, which refers to the model's own list, below it.
    CreatureModel model{root, config};
    NodeList& nodes = model.Nodes();
};

TEST_F(Model, GrowsAndShrinksAtTheConfiguredPace)
{
    model.AddNodes(4, {.isDelayed = true});
    // 25 steps are 2.5 nodes' worth, and only the 2 whole ones appear.
    Simulate(25); // 6 nodes a second.
    EXPECT_EQ(nodes.size(), 12u);
    // Counts the nodes still to come as well: 10 + 4.
    EXPECT_EQ(model.NodesCount(), 14);
    Simulate(20);

    model.AddNodes(25, {.isDelayed = true});
    Simulate(5); // One in each step while 20 or more are pending.
    EXPECT_NEAR(nodes.size(), 19, 1);

    // Drops the growth still pending, which would otherwise offset the removal.
    model.RemoveAllEffectSyncNodes();
    const std::size_t before = nodes.size();
    model.RemoveNodes(6, {.isDelayed = true});
    // 15 a second is 30 nodes a second, so 9 steps are worth 4.5 nodes and take off 4.
    Simulate(9);
    EXPECT_EQ(nodes.size(), before - 4);
    Simulate(60);
    EXPECT_EQ(nodes.size(), before - 6);
}

TEST_F(Model, StaysBetweenTwoNodesAndTheCap)
{
    // Lets pending growth through in one step instead of at the configured pace.
    model.ForceAddNodes(true);
    model.AddNodes(100, {.isDelayed = true});
    Simulate(1);
    EXPECT_EQ(nodes.size(), 40u);
    // 60 of the 100 nodes fit in no longer, and what lies beyond the cap is dropped and does not
    // wait.
    EXPECT_EQ(model.NodesToChange(), 0);

    const Vector3 tail = nodes.back().Position;
    model.RemoveNodes(99, {.isDelayed = false});
    ASSERT_EQ(nodes.size(), 2u);
    // The last node is kept and those before it go, so the tail does not jump.
    EXPECT_EQ(nodes.back().Position, tail);
}

TEST_F(Model, QueuedGrowthWaitsForItsBulgeAndOutlivesIt)
{
    // Queued nodes do not grow by themselves; they wait for a scale effect to carry them.
    model.AddNodes(25, {.putToQueue = true});
    Simulate(30);
    EXPECT_EQ(nodes.size(), 10u);

    model.AddNodesScaleEffect(std::make_shared<NodesScaleEffect>(1, 0.5f, 0.4f));
    Simulate(10);
    EXPECT_EQ(nodes.size(), 10u) << "the bulge has not reached the head";
    Simulate(30);
    EXPECT_GT(nodes.size(), 12u);
    EXPECT_GT(std::ranges::max(nodes, {}, &Node::EffectNodeScale).EffectNodeScale, 1.3f);

    // The bulge reaches the tail with nodes to spare.
    Simulate(300);
    // All 25 queued nodes arrive, even those left over when the bulge is done.
    EXPECT_EQ(nodes.size(), 35u);

    model.AddNodes(3, {.putToQueue = true});
    model.AddNodesScaleEffect(std::make_shared<NodesScaleEffect>(1, 0.5f, 0.4f));
    model.RemoveNodeScaleEffects();
    // Removing the effect must not lose its nodes: 35 + 3 are still counted.
    EXPECT_EQ(model.NodesCount(), 38);
}

TEST_F(Model, EqualSwallowsShareOneShareOfGrowth)
{
    for (int meal = 0; meal < 2; ++meal) {
        model.AddNodes(3, {.putToQueue = true});
        model.AddNodesScaleEffect(std::make_shared<SwallowScaleEffect>(1, 0.3f, 0.5f));
    }
    Simulate(300);
    // Two meals of 3 nodes with equal effects add 3 and not 6.
    EXPECT_EQ(nodes.size(), 13u);
}

TEST_F(Model, EasesToItsProfileAndTapersAtTheTail)
{
    model.SetNodeScaleMultiplier(9);
    // Held to MaxSnakeScale.
    EXPECT_EQ(model.NodeScaleMultiplier(), 3);
    Simulate(30);
    // 30 steps are half of the one second that easing takes, so the height is halfway from 0 to 3.
    EXPECT_NEAR(nodes[5].NodeScale.y, 1.5f, 1e-3f);
    Simulate(300);
    // Node 5 of 10 is at 0.5 on the width curve, which gives 1.5, times 3. Node 8 lies half a unit
    // from the tail, so its height is halved to 1.5.
    EXPECT_FLOAT_EQ(nodes[5].NodeScale.x, 4.5f);
    EXPECT_FLOAT_EQ(nodes[8].NodeScale.y, 1.5f);
    EXPECT_FLOAT_EQ(nodes[9].NodeScale.y, 0);
}

TEST_F(Model, TakesTheProfileOfEachNewLength)
{
    model.SetNodeScaleMultiplier(9);
    Simulate(300);
    // x runs from 1 at the head to 2 at the tail, times 3; the tail's last unit is left out, as it tapers.
    const struct {
        // Each row changes the body that the row before left: 10 - 4 = 6, 6 + 14 = 20, 20 - 7 =
        // 13, 13 - 1 = 12.
        int change, count;
    } lengths[] = {{-4, 6}, {14, 20}, {-7, 13}, {-1, 12}};
    for (const auto [change, count] : lengths) {
        if (change < 0)
            model.RemoveNodes(-change, {.isDelayed = false});
        else
            model.AddNodes(change, {.isDelayed = false});
        Simulate(300);
        ASSERT_EQ(nodes.size(), std::size_t(count));
        // The curve is read at the index over the count, so node 3 of 20 has 3 * (1 + 3 / 20) =
        // 3.45, and the last node never quite reaches 2.
        for (int i = 0; i < count - 3; ++i)
            EXPECT_FLOAT_EQ(nodes[i].NodeScale.x, 3 * (1 + float(i) / float(count))) << count << " nodes, node " << i;
    }
}

TEST_F(Model, TrailsWhicheverEndLeads)
{
    model.ApplyMovement({3, 0, 3.5f});
    Simulate(1);
    // Node 1 was at z = -0.5, so the head is now (3, 0, 4) away from it, a distance of 5 along
    // (0.6, 0, 0.8). The node is set half a unit back from the head on that line: 3 - 0.3 and 3.5
    // - 0.4.
    EXPECT_VECTOR_NEAR(nodes[1].Position, Vector3(2.7f, 0, 3.1f), 1e-5f);
    EXPECT_VECTOR_NEAR(nodes[1].Direction, Vector3(0.6f, 0, 0.8f), 1e-5f);
    EXPECT_FLOAT_EQ(model.Length(), 4.5f);

    model.SetMovement(SnakeMovementType::SuctionSnakeMovement); // With no curve, straight along world forward.
    model.ApplyMovement({1, 2, 3});
    Simulate(1);
    // Here the point given is the tail's, and the head lies one body length ahead: 3 + 4.5 = 7.5.
    EXPECT_VECTOR_NEAR(nodes[0].Position, Vector3(1, 2, 7.5f), 1e-5f);

    model.SetMovement(SnakeMovementType::BaseSnakeMovement);
    Simulate(1);
    // Back in the base movement, lengths are counted from the head again.
    EXPECT_EQ(nodes[0].NodeLength, 0);
}

TEST_F(Model, IsLevelledByABackwardPushExceptAtAStep)
{
    nodes[8].Position.y = 0.04f;
    nodes[7].Position.y = 0.06f;
    BackwardDistanceResolver resolver(model, 0.5f);
    resolver.ResolveDistance();
    // A rise of 0.04 from the node behind is flattened, while 0.06 is taken for a step in the
    // ground and kept.
    EXPECT_EQ(nodes[8].Position.y, 0);
    EXPECT_EQ(nodes[7].Position.y, 0.06f);

    // With one node left there is no segment to resolve.
    model.StartSlicing(1);
    EXPECT_EQ(resolver.ResolveDistance(), 0);
}

TEST_F(Model, ABodyOfNoLengthStaysFinite)
{
    // Node distances would otherwise ease back to normal during the step. With an endless duration
    // they stay at the 0 set below.
    config->Body.NodesDistanceNormalizationDuration = INFINITY;
    model.AddNodesPositionEffect(std::make_shared<WigglingPositionEffect>(1, 1, 0, Curve::Linear({{0, 1}, {1, 0}})));
    model.AddNodesScaleEffect(std::make_shared<SwallowScaleEffect>(1, 0.3f, 0.5f));
    for (const auto type : {SnakeMovementType::BaseSnakeMovement, SnakeMovementType::SuctionSnakeMovement}) {
        for (Node& node : nodes)
            node.DistanceScale = 0;
        model.SetMovement(type);
        model.ApplyMovement(nodes[0].Position + Vec::Forward);
        Simulate(1);
        EXPECT_NO_THROW(SnakeNodeValidator::ValidateNodes(nodes));
        EXPECT_TRUE(std::isfinite(nodes[3].EffectNodeScale));
        EXPECT_EQ(model.GetAbsoluteNodeLength(3), 0);
    }
    // Comes last, as it spoils the nodes for any further step.
    nodes[2].Position.x = NAN;
    EXPECT_THROW(SnakeNodeValidator::ValidateNodes(nodes), std::invalid_argument);
}

TEST_F(Model, FindsTheFirstNodeAtOrBehindAContact)
{
    GameObject& contact = GameObject::Create("Contact");
    // Nodes lie at 0, -0.5, -1 and so on. A contact at -1.1 is past node 2, so it goes to node 3
    // at -1.5. One ahead of the head gives 0, and one beyond the tail gives the last node.
    for (const auto& [z, index] : {std::pair{3.0f, 0}, {-1.0f, 2}, {-1.1f, 3}, {-50.0f, 9}}) {
        contact.SetPosition({0, 0, z});
        EXPECT_EQ(model.FindPartIndex(&contact), index) << z;
    }
    EXPECT_EQ(model.FindPartIndex(nullptr), -1);
}

TEST(ScaleEffects, HaveTheirShapesAndEnds)
{
    NodesScaleEffect bulge(1, 0.6f, 0.4f);
    ReversedNodeScaleEffect reversed(1, 0.6f, 0.4f);
    SwallowScaleEffect swallow(1, 0.6f, 0.5f);
    const struct {
        INodesScaleEffect& effect;
        // `elapse` is added to the time the same effect has already run, so the rows of one effect
        // depend on their order. The bulge is asked at 0.2, 0.7 and 1.25 seconds. Its peak trails
        // by half its width of 0.4, so at 0.7 it is at 0.5, with the full 1 + 0.6.
        float elapse, position, scale;
        bool isComplete;
    } cases[] = {
        {bulge, 0.2f, 0.1f, 1.3f, false},       {bulge, 0, 0.005f, 1, false},
        {bulge, 0.5f, 0.5f, 1.6f, false},       {bulge, 0, 0.75f, 1, false},
        {bulge, 0.55f, 1, 1.6f, true},          {bulge, 0, 1, 1, true},
        {reversed, 0.4f, 0.9f, 1.3f, false},    {reversed, 0.85f, 0.1f, 1.3f, true},
        {swallow, 0.7675f, 0.26f, 1.6f, false}, {swallow, 0, 0.215f, 1.3f, false},
        {swallow, 0, 0.785f, 1.3f, false},      {swallow, 0, 0.83f, 1, false},
        {swallow, 0.76f, 0.5f, 1, false},       {swallow, 0.01f, 0.5f, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        c.effect.SetActive(false);
        // Time must not count while the effect is inactive; 5 seconds would finish any of these.
        c.effect.UpdateTime(5);
        c.effect.SetActive(true);
        c.effect.UpdateTime(c.elapse);
        EXPECT_NEAR(c.effect.GetEffectScale(c.position), c.scale, 1e-4f);
        EXPECT_EQ(c.effect.IsComplete(), c.isComplete);
    }
}

TEST_F(Model, ANewNodeIsTaperedFromItsFirstStep)
{
    // The arguments here are seconds, not the fixture's step counts: one long step settles the
    // body before the node is added.
    model.Simulate(1);
    model.AddNodesFromEnd(1);
    model.Simulate(10);
    EXPECT_LT(model.Nodes().back().NodeScale.y, 0.1f);
}

TEST(Wiggle, FadesInBehindTheHeadAndRestsWithTheBody)
{
    const WigglingPositionEffect wiggle(engine::PI / 2, 0.4f, 2.01f, Curve::Constant(0.5f));
    EXPECT_VECTOR_NEAR(wiggle.GetNodePosition(1.01f, 0.3f, {1, 2, 3}, 3, 2.9f), Vector3(0.9f, 2, 3), 1e-5f);
    // With 0.005 between the last two arguments instead of 0.1, the node stays exactly where it
    // is.
    EXPECT_EQ(wiggle.GetNodePosition(1.01f, 0.3f, {1, 2, 3}, 3, 2.995f), Vector3(1, 2, 3));

    // The gap is now 0.025, a quarter of the first, and so is the swing: 0.025 instead of 0.1.
    engine::Time::SetScale(0.25f);
    EXPECT_VECTOR_NEAR(wiggle.GetNodePosition(1.01f, 0.3f, {1, 2, 3}, 3, 2.975f), Vector3(0.975f, 2, 3), 1e-5f)
        << "four steps of slow motion swing as far as one at full speed";
    // The scale is global, so it must be set back for the tests that follow.
    engine::Time::SetScale(1);
}

TEST(PlaneUpVector, FacesAwayFromTheAxisBetweenEntryAndExit)
{
    PlaneUpVectorResolver resolver({0, 0, 10}, {0, 0, 10}, {0, 0, 20}, AxisType::Z);
    EXPECT_VECTOR_NEAR(resolver.GetUpVector({2, 0, 10}, Vec::Right), Vec::Right, 1e-5f);
    // One call turns a tenth of the way, from (0, 1, 0) toward (1, 0, 0).
    EXPECT_VECTOR_NEAR(resolver.GetUpVector({2, 0, 10}, Vec::Up), Vector3(0.1f, 0.9f, 0), 1e-5f);
    // Still 2.5 short of the entry, the answer lies halfway between up and away from the axis.
    // Past the exit it is plainly up.
    EXPECT_VECTOR_NEAR(resolver.GetUpVector({1000, 0, 7.5f}, Vec::Right), Vector3(0.5f, 0.5f, 0), 1e-4f);
    EXPECT_VECTOR_NEAR(resolver.GetUpVector({2, 0, 21}, Vec::Right), Vec::Up, 1e-5f);
}

TEST_F(Model, OnAPathFacesAwayFromTheLastCheckPointThatHasATarget)
{
    // Equal output limits make the smoothing 30 whatever goes in. Over a step of 1 / 60 second
    // that turns halfway, from (0, 0, 1) to (0, 0.5, 0.5).
    config->Body.SmoothSettings = {.IMin = 0, .IMax = 1, .OMin = 30, .OMax = 30};
    const Vector3 towardUp(0, 0.5f, 0.5f);
    const Vector3 awayFromRoot(0.2f, 0, 0.8f);
    const auto ask = [](IUpVectorResolver& resolver, float distance) {
        return resolver.GetUpVector({3, 0, 0}, Vec::Forward, 0, distance);
    };

    NodesPathUpVectorResolver resolver({{{1}, root}, {{5}, nullptr}}, config, AxisType::Y);
    for (const auto& [distance, up] :
         {std::pair{0.5f, towardUp}, {2.0f, awayFromRoot}, {6.0f, towardUp}, {NAN, awayFromRoot}})
        EXPECT_VECTOR_NEAR(ask(resolver, distance), up, 1e-5f) << distance;

    for (const std::vector<TargetPathCheckPoint>& points :
         {std::vector<TargetPathCheckPoint>(0), {TargetPathCheckPoint()}}) {
        NodesPathUpVectorResolver bare(points, config, AxisType::Y);
        // Asked three times, as the answer must not drift from one call to the next.
        for (int i = 0; i < 3; ++i)
            EXPECT_VECTOR_NEAR(ask(bare, NAN), towardUp, 1e-5f);
    }
}

} // namespace
} // namespace game
