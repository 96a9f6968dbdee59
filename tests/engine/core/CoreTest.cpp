/*
 * Checks the parts that the engine's other code leans on: references, events, subscriptions,
 * posted actions, time, jobs and JSON. Many cases are about lifetime, where an owner, an event or
 * a handler goes away while something still points to it. Handlers record their calls in counters
 * or in a string, so both the number and the order of calls can be checked. Time moves only
 * through explicit steps, except in the job test, which uses a real worker thread.
 */
#include "engine/core/Job.h"
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/Loop.h"
#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

using Core = test::EngineTest;

struct Listener : Object {
    void Add(int amount) { sum += amount; }
    void Count() { ++count; }
    int sum = 0, count = 0;
};

TEST_F(Core, ARefStaysEmptyAfterItsSlotIsReused)
{
    std::optional<Listener> first(std::in_place);
    const Ref<Listener> ref = *first;
    EXPECT_TRUE(ref);
    first.reset();
    // A new object may now take the freed slot, and the old reference must not come to point to
    // it.
    const Listener second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Count(), std::logic_error);
}

TEST_F(Core, HandlersAreRemovedOneByOneAndDieWithTheirOwner)
{
    Event<int> event;
    Listener listener;
    auto doomed = std::make_unique<Listener>();
    event.Subscribe(doomed.get(), [] { FAIL(); });
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Count);
    doomed.reset();
    event.Raise(5);
    event.Unsubscribe(&listener, &Listener::Add);
    // Removing a handler that is already gone does nothing, and Count stays subscribed.
    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(5);
    EXPECT_EQ(listener.sum, 5);
    EXPECT_EQ(listener.count, 2);
}

TEST_F(Core, AnEventSurvivesWhatItsHandlersDoToIt)
{
    auto event = std::make_unique<Event<>>();
    const Listener removed;
    std::string calls;
    // The first handler adds one, removes one and throws, and the third destroys the event in the
    // middle of the raise. Only "az" may result: 'n' came too late for this raise, 'r' was removed
    // before its turn, and 'z' still runs although the event is gone.
    event->Subscribe(this, [&] {
        calls += 'a';
        event->Subscribe(this, [&] { calls += 'n'; });
        event->Unsubscribe(removed);
        throw std::runtime_error("first failed");
    });
    event->Subscribe(removed, [&] { calls += 'r'; });
    event->Subscribe(this, [&] { event.reset(); });
    event->Subscribe(this, [&] { calls += 'z'; });
    event->Raise();
    EXPECT_EQ(calls, "az");
    // The exception does not leave Raise but is reported, and the test has to collect it here.
    EXPECT_TRUE(TakeError("first failed"));
}

TEST_F(Core, SubscriptionsEndTogetherAndOnlyTheirOwn)
{
    Event<int> event;
    Listener listener;
    auto held = std::make_unique<Subscriptions>();
    event.Subscribe(&listener, &Listener::Count); // Not held: outlives the holder.
    held->Add(event.Subscribe(&listener, &Listener::Add));
    // Clears the holder from within a raise, which must also stop the handler that comes after it
    // in the same raise.
    held->Add(event.Subscribe(this, [&] { held->Clear(); }));
    held->Add(event.Subscribe(this, [] { FAIL() << "ended earlier in the same raise"; }));
    event.Raise(5);
    // The holder is already empty, so clearing it again must do no harm.
    held->Clear();
    event.Raise(5);
    EXPECT_EQ(listener.sum, 5);
    EXPECT_EQ(listener.count, 2);

    // Subscribing again after a clear, as on enabling again, counts once.
    held->Add(event.Subscribe(&listener, &Listener::Add));
    event.Raise(1);
    held.reset();
    event.Raise(1);
    EXPECT_EQ(listener.sum, 6);
    EXPECT_EQ(listener.count, 4);
}

TEST_F(Core, ASubscriptionOutlivesItsEventAndItsHandler)
{
    Subscriptions held;
    {
        Event<> gone;
        held.Add(gone.Subscribe(this, [] {}));
    }
    // The event is gone, so its subscription must end without touching it.
    held.Clear();

    // A handler freed with its owner may leave its address to the next one, which the old subscription must spare.
    Event<> event;
    Listener listener;
    for (int i = 0; i < 8; ++i) {
        auto doomed = std::make_unique<Listener>();
        held.Add(event.Subscribe(doomed.get(), &Listener::Count));
        doomed.reset();
        // The raise lets the event drop the dead owner's handler before the listener subscribes,
        // so that the new handler may get the old address.
        event.Raise();
        event.Subscribe(&listener, &Listener::Count);
        held.Clear();
    }
    // The raises in the loop have already counted 0 + 1 + ... + 7 = 28 calls. From zero, one more
    // raise shows whether all eight subscriptions were spared.
    listener.count = 0;
    event.Raise();
    EXPECT_EQ(listener.count, 8);
}

TEST_F(Core, PostedActionsRunInALaterStepOnTheMainThread)
{
    std::string calls;
    MainThread::PostAfter(this, 0.5, [&] { calls += 'L'; });
    // The owner is a temporary that dies with this statement, so 'x' must never run.
    MainThread::Post(Listener(), [&] { calls += 'x'; });
    // The Owner is made here, on the main thread, and handed to the worker, which posts with it.
    std::thread([&, owner = Owner(this)] {
        MainThread::Post(owner, [&] {
            calls += 'a';
            MainThread::Post(this, [&] { calls += 'b'; });
        });
    }).join();
    EXPECT_EQ(calls, "");
    // An action posted by a running action waits for a later step, so 'b' does not come yet.
    Step();
    EXPECT_EQ(calls, "a");
    StepSeconds(0.4);
    EXPECT_EQ(calls, "ab");
    StepSeconds(0.2);
    EXPECT_EQ(calls, "abL");
}

TEST_F(Core, TheFirstStepAfterAPauseReportsIt)
{
    Clock::Set(Clock::UtcTime(std::chrono::hours(1)));
    Time::SetScale(0.5f);
    Application::SetPaused(true);
    // Paused steps count no frames and do not move the clock, so it shows 3600 + 30 seconds after
    // the next call.
    Step(10);
    EXPECT_EQ(Time::FrameCount(), 0);
    Loop::AddPausedTime(30);
    EXPECT_EQ(Clock::UtcNow().time_since_epoch(), std::chrono::seconds(3630));
    Application::SetPaused(false);
    Step();
    // The whole pause appears in the unscaled time of one step, while the scaled time goes on by a
    // normal step at half speed, so the game does not jump.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 30);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::STEP / 2);
    Step();
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::STEP);
}

TEST(Job, RunsOnAWorkerOncePerScheduleAndPassesOnItsFailure)
{
    std::atomic<int> runs = 0;
    Job job([&] {
        if (++runs == 1000)
            throw std::runtime_error("last");
    });
    job.Schedule();
    // Waits until the worker has run the job without any call to Complete. The 999 schedules after
    // it may come while a run is still going, and none may be merged or lost, or the thousandth
    // run would not throw.
    while (runs == 0)
        std::this_thread::yield();
    for (int i = 1; i < 1000; ++i)
        job.Schedule();
    EXPECT_THROW(job.Complete(), std::runtime_error);
    // The failure was passed on once, so a second call must not throw it again.
    job.Complete();
    EXPECT_EQ(runs, 1000);
}

TEST(Json, KeepsOrderAndNumberKindsAndRefusesBadText)
{
    const std::string text = R"({"b":1,"a":[1.0,0.1,null,true,"×\n"]})";
    // The text must come back unchanged: "b" stays before "a", and 1 and 1.0 stay different.
    EXPECT_EQ(Json::Parse(text).value().Dump(), text);
    // A float is written in its shortest form, not as 0.10000000149, and NaN becomes null because
    // JSON has no such number.
    EXPECT_EQ(Json(Json::Array{0.1f, NAN}).Dump(), "[0.1,null]");
    // Above the largest 32-bit int, 2147483647, so the fallback is returned instead of a wrapped
    // value.
    EXPECT_EQ(Json::Parse("3000000000").value().AsInt(-1), -1);
    // Empty, cut off, too large for a double, and nested so deeply that a parser recursing without
    // a limit could run out of stack.
    for (const std::string& bad :
         {std::string(), std::string("{\"a\":"), std::string("1e999"), std::string(100000, '[')})
        EXPECT_FALSE(Json::Parse(bad));
}

} // namespace
} // namespace engine
