/*
 * Plays small clips built from inline JSON on one jaw part and checks the pose, the current clip
 * and the events after a given time. The constructor builds the model into the root, which gives
 * it its Animator, and records the names of events. The tests then set bools, floats and triggers
 * and step the engine before they look at the result.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"
#include "support/ReadJson.h"

namespace engine {
namespace {

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest()
    {
        test::ReadJson<Model>(R"({"parts": [{"name": "Jaw", "at": [0, 5, 0]}],
          "clips": {
            "Idle": {},
            "Run": {"speed": "Pace", "tracks": {"Jaw": {"move": {"linear": true, "keys": [[0, 0, 0], [6, 0, 0]]}}}},
            "Bite": {"length": 0.5, "loop": false, "events": [[0.5, "Done"]], "tracks": {"Jaw": {"scale": [1, 2]}}},
            "Fail": {"length": 0.1, "loop": false, "events": [[0.1, "Down"]], "tracks": {"Jaw": {"scale": [1, 3]}}},
            "Open": {"tracks": {"Jaw": {"move": [[0, -1, 0]]}}}},
          "animator": [
            {"transitions": [
              {"from": "Idle", "to": "Run", "when": "IsRunning", "blend": 0},
              {"from": "Run", "to": "Idle", "when": "!IsRunning", "blend": 1},
              {"from": "Idle", "to": "Bite", "trigger": "Snap"},
              {"from": "Bite", "to": "Idle"}]},
            {"transitions": [{"to": "Open", "when": "IsOpen", "blend": 0}]}]})")
            ->BuildInto(root);
        animator = root.RequireComponent<Animator>();
        animator->OnAnimationEvent.Subscribe(this, [this](const std::string& name) { events.push_back(name); });
    }

    Vector3 Jaw() const { return root.Require("Jaw").LocalPosition(); }

    GameObject& root = GameObject::Create("Head");
    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ClipsMoveFromTheRestPoseAtTheirPaceAndLayersAddUp)
{
    animator->SetBool("IsRunning", true);
    animator->SetBool("IsOpen", true);
    animator->SetBool("Unknown", true);
    StepSeconds(1.25);
    // Run gives no length and lasts one second, so 1.25 s loops round to a quarter of the way from
    // 0 to 6, which is 1.5. Open adds its -1 to the rest height of 5.
    EXPECT_VECTOR_NEAR(Jaw(), Vector3(1.5f, 4, 0), 0.01f);

    animator->SetFloat("Pace", 4);
    animator->SetSpeed(0.5f);
    Time::SetScale(0.5f);
    StepSeconds(0.25);
    // The clip advances by 0.25 s * 0.5 * 0.5 * 4 = 0.25, another 1.5 units.
    EXPECT_VECTOR_NEAR(Jaw(), Vector3(3, 4, 0), 0.01f);

    animator->SetBool("IsRunning", false);
    // The two halved speeds leave 0.5 s of these 2, half of the blend's 1, so x ends between Run's
    // 3 and the rest position's 0.
    StepSeconds(2);
    EXPECT_VECTOR_NEAR(Jaw(), Vector3(1.5f, 4, 0), 0.01f) << " half way through the blend";
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce)
{
    animator->SetBool("IsRunning", true);
    Step();
    animator->SetTrigger("Snap");
    Step(5);
    EXPECT_EQ(animator->CurrentClip(), "Run");

    animator->SetBool("IsRunning", false);
    Step(2);
    EXPECT_EQ(animator->CurrentClip(), "Bite");
    StepSeconds(2);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    // A trigger that outlived its transition would start Bite again from Idle and add a second
    // "Done".
    EXPECT_EQ(events, std::vector<std::string>{"Done"});
}

TEST_F(AnimatorTest, ASingleActionHoldsItsEndUntilTheAnimatorIsEnabledAgain)
{
    // No transition names this trigger; the clip of the same name plays.
    animator->SetTrigger("Fail");
    StepSeconds(1);
    EXPECT_EQ(root.Require("Jaw").LocalScale(), Vector3(3));
    EXPECT_EQ(events, std::vector<std::string>{"Down"});

    // Switching the root off drops this pending trigger too, or Bite would follow from Idle.
    animator->SetTrigger("Snap");
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    EXPECT_EQ(root.Require("Jaw").LocalScale(), Vec::One);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnAnimator)
{
    // The clip ends after 0.1 s, so the remaining steps run without the animator and the root.
    animator->OnAnimationEvent.Subscribe(this, [this] { root.DestroyImmediate(); });
    animator->Play("Fail");
    StepSeconds(1);
    EXPECT_TRUE(Animator::Live().empty());
}

} // namespace
} // namespace engine
