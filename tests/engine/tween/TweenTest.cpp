/*
 * Moves one object with tweens and sequences, steps the engine by fractions of a second and
 * compares the object's pose with values worked out by hand. Callbacks append one letter each to a
 * string, which shows which of them ran, how often and in what order. Letters that must not appear
 * belong to tweens or owners that were killed, destroyed or held back before their time.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public test::EngineTest {
protected:
    Tween SlideTo(float x, float seconds)
    {
        // The even pace makes the expected values plain fractions of the way.
        return Tween::LocalMove(object, Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return object.LocalPosition().x; }
    Action Note(char mark)
    {
        return [this, mark] { calls += mark; };
    }

    GameObject& object = GameObject::Create("object");
    std::string calls;
};

TEST(Eases, AreContinuousFromZeroToOne)
{
    // Neighbouring samples lie 0.001 apart, so a difference of 0.02 allows a slope of up to 20 but
    // catches a jump.
    for (const Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(ease, static_cast<float>(i) / 1000), Evaluate(ease, static_cast<float>(i + 1) / 1000),
                        0.02f)
                << NameOf(ease) << ' ' << i;
    // This is 1 - 0.5 cubed.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.2f), 0);
}

TEST_F(Tweens, FromAppliesAtOnceAndTheLaterOfTwoWins)
{
    SlideTo(-50, 1);
    const Tween tween = SlideTo(10, 1).From(4.0f).OnComplete(this, Note('c'));
    EXPECT_EQ(X(), 4);
    StepSeconds(0.5);
    // Halfway from 4 to 10. The slide towards -50 still runs on the same axis, but the later tween
    // has the last word.
    EXPECT_NEAR(X(), 7, 1e-4f);
    StepSeconds(0.5);
    EXPECT_EQ(X(), 10);
    // Completing a finished tween must not call back again, so the string keeps its single letter.
    tween.Complete();
    EXPECT_EQ(calls, "c");
}

TEST_F(Tweens, ZeroSecondsCompleteInTheNextStepAndDelayedCallsIgnoreTheTimeScale)
{
    Time::SetScale(0);
    SlideTo(3, 0).OnComplete(this, Note('0'));
    Tween::Scale(object, 2, 0.1f).OnComplete(this, Note('s'));
    Tween::DelayedCall(this, 0.5f, Note('d'));
    // The owner is a temporary that is gone at the end of this statement, so its call must never
    // come.
    Tween::DelayedCall(Object(), 0.1f, Note('x'));
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 3);
    StepSeconds(1);
    // With the time scale at 0 the scaling tween never gets on, hence no "s".
    EXPECT_EQ(calls, "0d");
}

TEST_F(Tweens, ASequenceLoopsThroughWaitsJoinsAndCallbacks)
{
    Sequence(this)
        .AppendInterval(1)
        .Append(SlideTo(10, 1))
        .Join(Tween::Scale(object, 3, 0.5f).OnComplete(this, Note('j')))
        .AppendCallback(Note('m'))
        .Append(SlideTo(0, 2))
        .SetLoops(Tween::ENDLESS);
    for (int loop = 0; loop < 3; ++loop) {
        // One loop lasts 4 seconds: 1 of waiting, 1 up and 2 down. The joined scaling starts with
        // the slide up and ends halfway through it, so "j" comes before "m".
        for (const float x : {0.0f, 0.0f, 5.0f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f}) {
            StepSeconds(0.5);
            ASSERT_NEAR(X(), x, 1e-3f) << loop;
        }
    }
    EXPECT_EQ(calls, "jmjmjm");
}

TEST_F(Tweens, YoyoLoopsComeBack)
{
    Sequence(this).Append(SlideTo(2, 1)).Append(SlideTo(10, 1)).SetLoops(3, LoopType::Yoyo).OnComplete(this, Note('c'));
    // Read at 0.5, 1.5, 2.5 seconds and so on. One way takes 2 seconds; the second loop plays
    // backwards, so 2.5 shows the same place as 1.5, and the third goes forwards again and ends at
    // 10.
    for (const float x : {1.0f, 6.0f, 6.0f, 1.0f, 1.0f, 6.0f}) {
        StepSeconds(0.5);
        EXPECT_NEAR(X(), x, 1e-3f);
        StepSeconds(0.5);
    }
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "c");
}

TEST_F(Tweens, RotationsTakeTheShortWayOrAddPast360)
{
    Tween::LocalRotate(object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    // The short way to 340 is 20 degrees backwards, so halfway the angle is -10, read as 350.
    EXPECT_NEAR(object.LocalEulerAngles().z, 350, 0.01f);
    StepSeconds(0.5);

    Sequence(this).Append(Tween::RotateBy(object, {0, 0, 400}, 1).SetEase(Ease::Linear)).SetLoops(Tween::ENDLESS);
    // Each half second adds 200 degrees to 340: 540 reads as 180, 740 as 20, 940 as 220. The loops
    // go on from where the last one ended.
    for (const float angle : {180.0f, 20.0f, 220.0f, 60.0f, 260.0f}) {
        StepSeconds(0.5);
        EXPECT_NEAR(object.LocalEulerAngles().z, angle, 0.05f);
    }
}

TEST_F(Tweens, AJumpArcsOverTheStraightLine)
{
    Tween::LocalJump(object, {4, 2, 0}, 3, 1, 1);
    StepSeconds(0.5);
    // The middle of the straight line is (2, 1), and the jump adds its full height of 3 there.
    EXPECT_VECTOR_NEAR(object.LocalPosition(), Vector3(2, 4, 0), 1e-3f);
    StepSeconds(0.5);
    EXPECT_VECTOR_NEAR(object.LocalPosition(), Vector3(4, 2, 0), 1e-5f);
}

TEST_F(Tweens, AreKilledByTargetIdOrLinkWithOrWithoutCompleting)
{
    SlideTo(1, 1).OnComplete(this, Note('x'));
    Tween::KillAll(object);
    SlideTo(2, 1).SetId("slide").OnComplete(this, Note('i'));
    Tween::KillById("slide", true);
    EXPECT_EQ(X(), 2);

    SlideTo(3, 1).SetLink(object, Link::KillOnDisable).OnComplete(this, Note('x'));
    Tween::Scale(object, 5, 1).SetLink(object, Link::CompleteOnDisable).OnComplete(this, Note('l'));
    object.SetActive(false);
    // The object is active again before the next step, yet the links must still notice that it was
    // disabled in between.
    object.SetActive(true);
    Step();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(object.LocalScale().x, 5);

    Sequence(this).Append(SlideTo(9, 1).OnComplete(object, Note('x'))).AppendCallback(Note('s'));
    object.Destroy();
    StepSeconds(2);
    // The sequence belongs to the fixture, so it outlives the object and still reaches its own
    // callback, while the one owned by the object stays silent.
    EXPECT_EQ(calls, "ils");
}

TEST_F(Tweens, ASequenceMayKillItselfFromItsOwnCallback)
{
    const Sequence sequence(this);
    sequence.AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note('x'))
        .Append(SlideTo(5, 0))
        .OnComplete(this, Note('x'));
    // Everything in the sequence is due at once, so the kill has to take effect in the middle of a
    // step.
    Step(2);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(X(), 0);
}

} // namespace
} // namespace engine
