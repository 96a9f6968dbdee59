/*
 * Exercises contact events and spatial queries on small scenes of colliders. Contacts are worked
 * out in Step and arrive at Recorder components, which write them down as a string so that order
 * and repetition can be compared at once. Queries answer straight away from the current
 * transforms, with no step in between.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr LayerMask ALL = LayerMask::All();

// Without further arguments this makes a box collider of size 1, on which the distances below
// rely.
template<class T = BoxCollider, class... Args>
T& Place(std::string name, Vector3 position, Args... args)
{
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    return object.AddComponent<T>(args...);
}

// Logs one sign and the other object's name for each event: + = - for a trigger's enter, stay and
// exit, [ and ] for a collision's enter and exit.
struct Recorder : Component {
    // Empties the log as it is read, so the next comparison starts afresh.
    std::string Take() { return std::exchange(heard, {}); }
    void OnTriggerEnter(Collider& other) override { heard += '+' + other.Host().Name(); }
    void OnTriggerStay(Collider& other) override { heard += '=' + other.Host().Name(); }
    void OnTriggerExit(Collider& other) override { heard += '-' + other.Host().Name(); }
    void OnCollisionEnter(const Collision& collision) override { heard += '[' + collision.other.Host().Name(); }
    void OnCollisionExit(const Collision& collision) override { heard += ']' + collision.other.Host().Name(); }
    std::string heard;
};

using Contacts = test::EngineTest;
using Queries = test::EngineTest;

TEST_F(Contacts, SkipWhatIsAboutToBeDestroyed)
{
    GameObject& old = GameObject::Create("old");
    old.AddComponent<Body>();
    old.CreateChild("part").AddComponent<SphereCollider>().SetTrigger(true);
    auto& onTouched = Place("touched", {}).Host().AddComponent<Recorder>();
    Step();

    // The object still exists until the step, yet from here on it gives no stay, no exit and no
    // enter for the newly placed box.
    old.Destroy();
    auto& onNew = Place("new", {}).Host().AddComponent<Recorder>();
    Step(2);
    EXPECT_EQ(onTouched.heard, "+part");
    EXPECT_EQ(onNew.heard, "");
}

TEST_F(Contacts, ReachBothPartiesAndTheBodysRoot)
{
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Body>();
    auto& onRoot = root.AddComponent<Recorder>();
    root.CreateChild("part").AddComponent<SphereCollider>().SetTrigger(true);
    // Overlaps the sphere, but both belong to the root's body, so no event comes of it.
    root.CreateChild("ownPart", {0, 0, -0.9f}).AddComponent<BoxCollider>();
    Collider& gate = Place("gate", {0, 0, 3});
    gate.SetTrigger(true);
    auto& onGate = gate.Host().AddComponent<Recorder>();
    // Overlaps the gate, but neither of the two has a body, so they do not meet.
    Place("bodiless", {0, 0.9f, 3.5f});

    Step();
    // The sphere of radius 0.5 now reaches to z = 2.7, past the gate's near side at 2.5.
    root.SetPosition({0, 0, 2.2f});
    Step(2);
    root.SetPosition({0, 0, 0});
    Step(2);
    // The root hears what its child's collider touches, while the gate is told the child's name,
    // not the root's.
    EXPECT_EQ(onRoot.Take(), "+gate=gate-gate");
    EXPECT_EQ(onGate.Take(), "+part=part-part");

    root.SetPosition({0, 0, 2.2f});
    Step();
    gate.SetEnabled(false);
    Step();
    gate.SetEnabled(true);
    Step();
    gate.Host().DestroyImmediate();
    Step();
    // Disabling and destroying a collider end the contact without an exit; enabling it again
    // brings a fresh enter.
    EXPECT_EQ(onRoot.Take(), "+gate+gate");
}

TEST_F(Contacts, FollowTheMatrixAndComeInTheOrderOfEnabling)
{
    Physics::SetLayersTouch(3, 0, false);
    for (const char* name : {"a", "b", "c"})
        Place(name, {0, 0, 0}).Host().SetLayer(*name == 'b' ? 3 : 0);
    GameObject& mover = Place("mover", {0, 0, 0}).Host();
    mover.AddComponent<Body>();
    auto& recorder = mover.AddComponent<Recorder>();
    Step(2);
    // Shrinking to nothing and then moving away must end each contact once, not twice.
    mover.SetLocalScale(0);
    Step();
    mover.SetPosition({9, 0, 0});
    Step();
    EXPECT_EQ(recorder.Take(), "[a[c]a]c");
}

TEST_F(Queries, CastsGiveTheNearestHitOutsideWhatTheyStartIn)
{
    // The ray starts inside this box, which must not count as a hit.
    Place("around", {0, 5, 0});
    Place("floor", {0, -0.5f, 0}, Vector3(10, 1, 10));
    Collider& step = Place("step", {0, 1, 0});
    step.SetTrigger(true);
    step.Host().SetLayer(4);

    RaycastHit hit = Physics::Raycast({0, 5, 0}, Vec::Down, INFINITY, ALL).value();
    EXPECT_EQ(hit.collider.Get(), &step);
    // From 5 down to the top of the step at 1.5. Triggers are hit like other colliders.
    EXPECT_EQ(hit.distance, 3.5f);
    EXPECT_EQ(hit.normal, Vec::Up);
    EXPECT_EQ(Physics::Raycast({0, 5, 0}, Vec::Down, 9, ~LayerMask::Of(4)).value().point, Vec::Zero);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vec::Down, 3.4f, ALL));

    // The step now begins at x = 0.2, so a thin ray at x = 0 misses it, but a box reaching to 0.25
    // still catches its edge. The box's underside starts at 4.75 and travels 3.25 to 1.5.
    step.Host().SetPosition({0.7f, 1, 0});
    hit = Physics::BoxCast({0, 5, 0}, Vector3(0.25f), {}, Vec::Down, 9, ALL).value();
    EXPECT_EQ(hit.distance, 3.25f);
    EXPECT_VECTOR_NEAR(hit.point, Vector3(0.2f, 1.5f, 0), 1e-6f);
    EXPECT_EQ(Physics::Raycast({0, 5, 0}, Vec::Down, 9, ALL).value().distance, 5);
}

TEST_F(Queries, RoundShapesAndRampsAreHitExactly)
{
    Place<CapsuleCollider>("log", {0, 0, 0}, 0.5f, 4.0f, Vec::Right);
    const RaycastHit log = Physics::Raycast({1, 5, 0.3f}, Vec::Down, 9, ALL).value();
    // Across the log, 0.3 from its axis, the height is the root of 0.25 - 0.09, which is 0.4.
    EXPECT_NEAR(log.point.y, 0.4f, 1e-3f);
    EXPECT_VECTOR_NEAR(log.normal, Vector3(0, 0.8f, 0.6f), 1e-2f);
    // The straight part ends at x = 1.5. Here the ray passes 0.4 along and 0.4 across from the
    // cap's centre, about 0.57 away, so it misses the round end.
    EXPECT_FALSE(Physics::Raycast({1.9f, 5, 0.4f}, Vec::Down, 9, ALL));

    const std::vector<Vector3> vertices{{-1, 0, 0}, {-1, 2, 4}, {1, 2, 4}, {1, 0, 0}};
    Place<MeshCollider>("ramp", {0, 0, 10}, vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    EXPECT_NEAR(Physics::Raycast({0, 5, 12}, Vec::Down, 9, ALL).value().point.y, 1, 1e-5f);
    // The slope is 1 in 2, so the box's far edge at z = 12.1 meets it at 1.05: 4.9 - 1.05 = 3.85.
    EXPECT_NEAR(Physics::BoxCast({0, 5, 12}, Vector3(0.1f), {}, Vec::Down, 9, ALL).value().distance, 3.85f, 1e-4f);
    // The triangles are one-sided and are not hit from below.
    EXPECT_FALSE(Physics::Raycast({0, -5, 12}, Vec::Up, 9, ALL));
}

TEST_F(Queries, ABoxsClosestPointHasNoSidewaysNoise)
{
    const Collider& wall = Place("wall", {0.3137f, 0.5f, 217.77f}, Vector3(2.7f, 1, 0.7f));
    RandomStream random(1);
    for (int i = 0; i < 100; ++i) {
        const Vector3 probe(random.Range(-1.0f, 1.0f), 0.4f, 217);
        const Vector3 push = probe - wall.ClosestPoint(probe);
        // The probe lies within the wall's width and height, so x and y must cancel exactly; only
        // z may carry rounding.
        ASSERT_EQ(Vector2(push), Vector2());
        ASSERT_NEAR(push.z, -0.42f, 1e-4f);
    }
}

TEST_F(Queries, OverlapsAreOrientedAndFillTheBufferNearestFirst)
{
    std::vector<Collider*> row;
    for (int i = 0; i < 200; ++i)
        row.push_back(&Place("row", {0, 0, static_cast<float>(i) * 2}, Vector3(0.2f)));
    std::array<Collider*, 2> found{};
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 101.5f}, 9, ALL, found), 2);
    // Several colliders lie within the radius, but the buffer holds two: z = 102 is 0.5 away and z
    // = 100 is 1.5 away.
    EXPECT_EQ(found, (std::array{row[51], row[50]}));

    const Vector3 plank(0.1f, 0.1f, 3);
    // Turned by 45 degrees, the plank passes about 0.7 from its neighbours. Unturned, it would hit
    // the first two.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 1}, plank, Euler(0, 45, 0), ALL, found), 0);
    EXPECT_EQ(Physics::OverlapBox({1, 0, 1}, plank, Euler(0, 45, 0), ALL, found), 1);
    EXPECT_EQ(found[0], row[0]);
}

} // namespace
} // namespace engine
