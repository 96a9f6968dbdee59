/*
 * Runs small coroutines on one component and reads a shared counter to see how far they got. A
 * routine runs to its first wait inside StartCoroutine and goes on from there as Step advances the
 * frames, so the counts depend on the start order and the number of steps. A handle tests false
 * once its routine has ended.
 */
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Coroutines : public test::EngineTest {
protected:
    Routine Count()
    {
        // The count goes up before the first wait, so starting this routine already adds one.
        for (;; co_await NextFrame())
            ++count;
    }

    Routine Wait(detail::Awaiter wait)
    {
        co_await wait;
        ++count;
    }

    Routine Nested(bool fails)
    {
        co_await Until([&] { return isOpen; });
        if (fails)
            throw std::runtime_error("inner failed");
        ++count;
    }

    Routine Outer(bool fails)
    {
        co_await Nested(fails);
        co_await runner.StartCoroutine(Wait(NextFrame()));
        count += 10;
    }

    Routine StopEverything()
    {
        co_await NextFrame();
        runner.StopAllCoroutines();
        count += 100;
        co_await Count();
    }

    Component& runner = GameObject::Create("runner").AddComponent<Component>();
    int count = 0;
    bool isOpen = false;
};

TEST_F(Coroutines, TheFirstStepRunsInsideTheStartCall)
{
    const RoutineHandle counting = runner.StartCoroutine(Count());
    EXPECT_EQ(count, 1);
    Step(2);
    counting.Stop();
    isOpen = true;
    EXPECT_FALSE(runner.StartCoroutine(Nested(false)));
    const RoutineHandle later = runner.StartCoroutine(Wait(Seconds(5)));
    Step();
    counting.Stop();
    EXPECT_TRUE(later);
    EXPECT_EQ(count, 4);
}

TEST_F(Coroutines, SecondsAreScaledOrRealAndCanBeCutShort)
{
    Time::SetScale(0.5f);
    runner.StartCoroutine(Wait(Seconds(1)));
    runner.StartCoroutine(Wait(RealSeconds(1)));
    const RoutineHandle endless = runner.StartCoroutine(Wait(RealSeconds(1000)));
    // The steps add up to 59, 60, 119 and 120. At 60 steps a second the real second ends at step
    // 60, and the one at half speed at step 120.
    for (const auto& [steps, expected] : {std::pair(59, 0), {1, 1}, {59, 1}, {1, 2}}) {
        Step(steps);
        EXPECT_EQ(count, expected);
    }
    endless.SkipWait();
    Step();
    EXPECT_EQ(count, 3);
}

TEST_F(Coroutines, AwaitedRoutinesReturnOrFailIntoTheirCaller)
{
    runner.StartCoroutine(Outer(false));
    const RoutineHandle failing = runner.StartCoroutine(Outer(true));
    Step(3);
    EXPECT_EQ(count, 0);
    isOpen = true;
    Step(3);
    // The good chain adds 1 in Nested, 1 in Wait and 10 at its end. The failing one throws before
    // Nested counts, and the exception ends Outer too.
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(failing);
    EXPECT_TRUE(TakeError("inner failed"));
}

TEST_F(Coroutines, ARoutineMayStopItsWholeRunnerFromInside)
{
    runner.StartCoroutine(StopEverything());
    runner.StartCoroutine(Count());
    Step(5);
    // Count adds 1 at its start and is stopped before its second turn, since StopEverything was
    // started first. That routine still runs on to its next await, adding 100, but the Count
    // awaited there adds nothing.
    EXPECT_EQ(count, 101);
}

TEST_F(Coroutines, DeactivationStopsThemButDisablingDoesNot)
{
    runner.StartCoroutine(Count());
    runner.SetEnabled(false);
    Step();
    runner.Host().SetActive(false);
    EXPECT_FALSE(runner.StartCoroutine(Count()));
    runner.Host().SetActive(true);
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(Coroutines, AMemberRoutineEndsWithItsObjectOnAnyRunner)
{
    struct Service : Object {
        Routine Tick(int* ticks)
        {
            for (;; co_await NextFrame())
                ++*ticks;
        }
    };
    auto service = std::make_unique<Service>();
    const RoutineHandle ticking = runner.StartCoroutine(service->Tick(&count));
    service.reset();
    Step();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(ticking);
}

} // namespace
} // namespace engine
