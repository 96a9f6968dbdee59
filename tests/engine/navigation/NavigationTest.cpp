/*
 * Builds a navigation mesh from box colliders and lets an agent walk on it. The fixture places
 * floor, house and zone first and then builds, since the mesh holds what stood there at the time
 * of the build. Later changes to the scene therefore need another BuildNavMesh before the agent
 * can follow them.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A floor of 30 by 30 with a house in its middle and a base zone in its south.
class Navigation : public test::EngineTest {
protected:
    Navigation()
    {
        // The box is 1 high with its centre at -0.5, so the floor's top lies at y = 0.
        ground.AddComponent<BoxCollider>(Vector3(30, 1, 30), Vector3(0, -0.5f, 0));
        house.AddComponent<BoxCollider>(Vector3(6, 4, 6), Vector3(0, 2, 0));
        ground.CreateChild("base", {0, 0, -12}).AddComponent<NavMeshModifierVolume>("BaseZone", Vector3(40, 2, 8));
        surface.BuildNavMesh();
        walker.SetPosition({-8, 0, 0});
    }

    bool Arrives()
    {
        return StepUntil([&] {
            const Vector3 position = walker.Position();
            // Checked on each step of the walk, so that a short cut through the house fails even
            // if the agent arrives.
            EXPECT_FALSE(house.IsActiveSelf() && std::abs(position.x) < 3 && std::abs(position.z) < 3);
            return agent.RemainingDistance() <= agent.StoppingDistance();
        });
    }

    GameObject& ground = GameObject::Create("ground");
    GameObject& house = ground.CreateChild("house");
    NavMeshSurface& surface = ground.AddComponent<NavMeshSurface>({});
    GameObject& walker = GameObject::Create("walker");
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>({});
};

TEST_F(Navigation, SamplesTheNearestPointOfTheAskedAreas)
{
    const int walkable = 1 << NavMesh::GetAreaFromName("Walkable"), base = 1 << NavMesh::GetAreaFromName("BaseZone");
    EXPECT_VECTOR_NEAR(NavMesh::SamplePosition({7.3f, 0.6f, 5.1f}, 1).value(), Vector3(7.3f, 0, 5.1f), 0.01f);
    // The mesh ends about 0.6 inside the floor's edge at 15.
    EXPECT_NEAR(NavMesh::SamplePosition({15, 0, 5}, 1).value().x, 14.4f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1));
    // The zone reaches from z = -16 to -8, so the nearest plain walkable ground is 4 away, beyond
    // the radius of 1.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -12}, 1, walkable));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -12}, 1, walkable | base));
}

TEST_F(Navigation, AnAgentWalksRoundObstaclesAndKnowsTheDistanceAtOnce)
{
    agent.SetDestination({8, 0, 0});
    // Read before any step. The straight line is 16 long; the way round the house adds the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 18.7f, 1);
    ASSERT_TRUE(Arrives());
    EXPECT_VECTOR_NEAR(walker.Position(), Vector3(8, 0, 0), 0.11f);

    // This goal lies off the floor, so the agent has to count as arrived at the mesh's edge.
    agent.SetDestination({40, 0, 0});
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(walker.Position().x, 14.3f, 0.3f);
    EXPECT_VECTOR_NEAR(walker.Forward(), Vec::Right, 0.05f);
}

TEST_F(Navigation, AnAgentSurvivesAnEmptyMeshARebuildAndBeingMoved)
{
    agent.SetDestination({8, 0, 0});
    // Scaling to zero also flattens the house, which is a child, and leaves nothing to walk on.
    ground.SetLocalScale(0);
    surface.BuildNavMesh();
    StepSeconds(1);
    EXPECT_EQ(walker.Position(), Vector3(-8, 0, 0));

    ground.SetLocalScale(1);
    house.SetActive(false);
    surface.BuildNavMesh();
    // The goal set before the empty mesh still holds: from -8 to 8 is 16, now straight through
    // where the house stood.
    EXPECT_NEAR(agent.RemainingDistance(), 16, 0.01f);
    walker.SetPosition({8, 0, 5});
    EXPECT_NEAR(agent.RemainingDistance(), 5, 0.01f);
    ASSERT_TRUE(Arrives());

    agent.SetEnabled(false);
    // A goal given while the agent is disabled is not taken up later either.
    agent.SetDestination({0, 0, 0});
    agent.SetEnabled(true);
    StepSeconds(1);
    EXPECT_VECTOR_NEAR(walker.Position(), Vector3(8, 0, 0), 0.11f);
}

} // namespace
} // namespace engine
