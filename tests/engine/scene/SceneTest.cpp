/*
 * Pins down when the engine calls components back, when objects really disappear and how poses
 * pass down the hierarchy. Most lifecycle tests work through one string: probes, routines, tweens
 * and posted calls append words to it, and a test compares the whole text, so a missing, doubled
 * or misplaced callback shows up. Taking the text also empties it, which is how a test drops the
 * setup it does not care about before the step it wants to see.
 */
#include "engine/scene/Scene.h"

#include "engine/core/MainThread.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Loop.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

#include <cstring>

namespace engine {
namespace {

std::string trace;

std::string TakeTrace()
{
    return std::exchange(trace, {});
}

struct IMarked {
    virtual ~IMarked() = default;
};

/// Writes each of its callbacks to the trace, and runs a hook in it when one is set.
class Probe : public Component, public IMarked {
public:
    std::map<std::string, Action> hooks;

private:
    void Note(const std::string& callback)
    {
        // The word is written before the hook runs, so whatever the hook sets off appears after
        // the callback that caused it, as in "b.update b.disable b.enable".
        trace += Host().Name() + '.' + callback + ' ';
        if (hooks.contains(callback))
            hooks[callback]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider&) override { Note("contact"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// Three probes, the last on an inactive child. The word written at the end of the builder shows
// that no callback runs until the whole tree stands.
const Template FAMILY("a", [](GameObject& root) {
    root.AddComponent<Probe>();
    root.CreateChild("b").AddComponent<Probe>();
    GameObject& hidden = root.CreateChild("c");
    hidden.AddComponent<Probe>();
    hidden.SetActive(false);
    trace += "built ";
});

using Scenes = test::EngineTest;

TEST_F(Scenes, ATemplateLivesFromInstantiateToTheEndOfTheStepThatDestroysIt)
{
    GameObject& root = FAMILY.Instantiate();
    // The inactive "c" gets no create, and further down no destroy either.
    EXPECT_EQ(TakeTrace(), "built a.create b.create a.enable b.enable ");
    EXPECT_EQ(root.GetComponentsInChildren<IMarked>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<IMarked>(Search::IncludeInactive).size(), 3u);

    const Ref<IMarked> child = root.Require("b").GetComponent<IMarked>();
    // While the parent's destroy callback runs, its child must still be reachable; the reference
    // turns false only after the step.
    root.GetComponent<Probe>()->hooks["destroy"] = [&] { EXPECT_TRUE(child); };
    root.Destroy();
    // A second call must change nothing: the trace below has one disable and one destroy for each
    // active probe, after a full step of start, update and late.
    root.Destroy();
    Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

// Started by hand, this waits at once. Its two words then show where in a step routines resume:
// after the updates, and after the late updates.
Routine Phases()
{
    co_await NextFrame();
    trace += "routine ";
    co_await EndOfFrame();
    trace += "end ";
}

TEST_F(Scenes, OneStepKeepsItsOrder)
{
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Body>();
    object.AddComponent<BoxCollider>().SetTrigger(true);
    // Neither object is moved, so the wall and the trigger overlap and the contact comes in the
    // first step.
    GameObject::Create("wall").AddComponent<BoxCollider>();
    object.AddComponent<Probe>().StartCoroutine(Phases());
    Tween::DelayedCall(this, 0, [&] {
        trace += "tween ";
        // Destroying here, in the middle of the step, must not cut it short: the late update and
        // the end of frame still reach the object.
        object.Destroy();
    });
    MainThread::Post(this, [] { trace += "answer "; });
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "answer a.start a.contact a.update routine tween a.late end a.disable a.destroy ");
}

TEST_F(Scenes, CallbacksMayThrowOrChangeTheSceneUnderThemselves)
{
    GameObject& root = FAMILY.Instantiate();
    Probe &parent = root.RequireComponent<Probe>(), &child = root.Require("b").RequireComponent<Probe>();
    parent.hooks["update"] = [] { throw std::runtime_error("oops"); };
    child.hooks["update"] = [&] {
        child.SetEnabled(false);
        child.SetEnabled(true);
    };
    // The first step also brings the start callbacks, so its trace is dropped and the second one
    // is compared.
    Step();
    TakeTrace();
    Step();
    // The exception ends neither the step for "b" nor the later callbacks of "a", and the child
    // that switches itself off and on is updated once.
    EXPECT_EQ(TakeTrace(), "a.update b.update b.disable b.enable a.late b.late ");
    EXPECT_TRUE(TakeError("oops (in Probe of \"a\")"));

    // The child's own destruction now destroys its parent, which contains the child. Each object
    // must still get its callbacks once, so "b.disable" is not repeated when the parent goes.
    child.hooks["disable"] = [&] { root.DestroyImmediate(); };
    child.Host().DestroyImmediate();
    EXPECT_EQ(TakeTrace(), "b.disable a.disable a.destroy b.destroy ");
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Scenes, AComponentCanGoAloneAndAnObjectLater)
{
    const Ref<GameObject> object = GameObject::Create("a");
    const Ref<Probe> probe = object->AddComponent<Probe>();
    probe->DestroyComponent();
    object->DestroyAfter(1);
    // Removal is put off, so the reference still holds until a step has run.
    EXPECT_TRUE(probe);
    StepSeconds(0.9);
    EXPECT_FALSE(probe || object->GetComponent<Probe>());
    StepSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Scenes, ALoadReplacesAllButWhatIsKept)
{
    Template::Register("Scenes/One", [](GameObject& root) { root.CreateChild("kept").AddComponent<Probe>(); });
    Template::Register("Scenes/Two", [](GameObject& root) { root.AddComponent<Probe>(); });
    Scene::Load("One");
    Scene::Find("kept")->KeepAcrossScenes();
    GameObject::Create("loose").AddComponent<Probe>();
    Scene::LoadAsync("Two");
    // The asynchronous load waits for the next step, whereas Load above had its objects ready for
    // Find on the following line.
    EXPECT_EQ(Scene::Name(), "One");
    TakeTrace();
    Step();
    EXPECT_TRUE(TakeTrace().starts_with("loose.disable loose.destroy Two.create Two.enable kept.start"));

    EXPECT_THROW(Scene::Load("Missing"), std::runtime_error);
    Loop::Shutdown();
    // Both probes hear of the quit before either is disabled, and the kept object goes after the
    // scene.
    EXPECT_EQ(TakeTrace(), "kept.quit Two.quit Two.disable Two.destroy kept.disable kept.destroy ");
}

TEST_F(Scenes, PosesFollowTheHierarchyEvenAtZeroScale)
{
    GameObject &parent = GameObject::Create("parent"), &child = GameObject::Create("child");
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    // The child lies 4 along x from the parent. Turned by 90 degrees, the parent's forward axis
    // points along x, and its scale of 2 halves the distance, which gives 2 along z.
    EXPECT_VECTOR_NEAR(child.LocalPosition(), Vector3(0, 0, 2), 1e-5f);
    EXPECT_VECTOR_NEAR(child.WorldScale(), Vec::One, 1e-5f);
    EXPECT_VECTOR_NEAR(child.Forward(), Vec::Forward, 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    parent.SetLocalScale(0);
    EXPECT_EQ(child.Position(), parent.Position());
    // Under a scale of zero no local position can lead to this point, so the demand is just that
    // the result stays finite.
    child.SetPosition({3, 3, 3});
    child.SetLocalPosition({NAN, 0, 0});
    EXPECT_TRUE(TakeError("not finite"));
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
}

TEST_F(Scenes, PointsBroughtIntoAnObjectTogetherMatchThemOneByOneToTheBit)
{
    GameObject& root = GameObject::Create("root");
    root.SetLocalPosition({0.1f, -3.7f, 1e6f});
    root.SetLocalEulerAngles({10, 33, -71});
    GameObject& level = root.CreateChild("level", {-0.0f, 2.3f, 7});
    level.SetLocalScale({3, -0.25f, 0});
    GameObject& plain = level.CreateChild("plain", {0, 0, 0.3f});
    GameObject& turned = plain.CreateChild("turned", {1, 2, 3});
    turned.SetLocalEulerAngles({0, 90, 0});
    turned.SetLocalScale(1e-10f);

    // The last point is left out of the round trip further down: near 1e30 neighbouring floats lie
    // about 7.6e22 apart, so it could not come back within 0.2.
    std::vector<Vector3> points{{0, 0, 0}, {-0.0f, 0, -0.0f}, {1e-7f, 5, -8}, {123.456f, -1e5f, 0.333f}, {1e30f, 1, 2}};
    for (GameObject* object : {&root, &level, &plain, &turned}) {
        std::vector<Vector3> together = points;
        object->InverseTransformPoints(together);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector3 alone = object->InverseTransformPoint(points[i]);
            // Comparing bytes is stricter than ==, which takes 0 and -0 as equal.
            EXPECT_EQ(std::memcmp(&together[i], &alone, sizeof(Vector3)), 0) << object->Name() << " point " << i;
        }
    }
    // A point alone takes the same way, so the points must also land where the poses put them: back where they were
    // through the root's, which can be undone (a million away, floats lie 1/16 apart), and at 0 on an axis of zero
    // scale.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_VECTOR_NEAR(root.TransformPoint(root.InverseTransformPoint(points[i])), points[i], 0.2f) << i;
        EXPECT_EQ(level.InverseTransformPoint(points[i]).z, 0) << i;
        // A scale of 1e-10 has to count as zero too; dividing by it would give huge values.
        EXPECT_EQ(turned.InverseTransformPoint(points[i]), Vec::Zero) << i;
    }
}

TEST_F(Scenes, AConstraintFollowsItsSourceAndOutlivesIt)
{
    GameObject &source = GameObject::Create("source"), &follower = GameObject::Create("follower");
    auto& constraint = follower.AddComponent<ParentConstraint>();
    constraint.AddSource(source);
    constraint.SetConstraintActive(true);
    Tween::Move(source, {0, 0, 6}, 1);
    StepSeconds(0.5);
    const Vector3 reached = source.Position();
    // Exact equality requires the constraint to run after the tween within the same step;
    // otherwise the follower would lag by one step.
    EXPECT_EQ(follower.Position(), reached);
    source.DestroyImmediate();
    Step(2);
    EXPECT_EQ(follower.Position(), reached);
}

} // namespace
} // namespace engine
