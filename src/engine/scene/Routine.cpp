#include "engine/scene/Routine.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RunningRoutine;
using detail::Wait;

/// A started routine: a chain of coroutine frames, each awaiting the next, of which the innermost runs.
struct detail::RunningRoutine : Object {
    RunningRoutine(Owner runner, Routine routine) : runner(runner), routine(std::move(routine)) {}

    /// The frames stay until the scheduler sweeps them away, since one of them may be running.
    void Stop() { Expire(); }

    /// Stops the routine if its runner, or the object of any of its frames, is gone.
    bool CanGoOn()
    {
        bool canGoOn = IsAlive() && runner.IsAlive();
        for (Routine::Frame frame = routine._frame; frame && canGoOn; frame = frame.promise().inner)
            canGoOn = frame.promise().owner.IsAlive();
        if (!canGoOn)
            Stop();
        return canGoOn;
    }

    /// Runs to the next wait, entering and leaving awaited routines on the way.
    void Resume()
    {
        while (CanGoOn()) {
            Routine::Frame outer, frame = routine._frame;
            while (frame.promise().inner)
                outer = std::exchange(frame, frame.promise().inner);

            frame.resume();
            if (frame.done() && outer) {
                outer.promise().inner = {};
            } else if (frame.done()) {
                Stop();
                Guarded([this] { routine.await_resume(); });
            } else if (!frame.promise().inner) {
                BeginWait(frame.promise().wait);
                return;
            }
        }
    }

    void BeginWait(const Wait& next)
    {
        wait = next;
        waitFrame = Time::FrameCount();
        // The allowance keeps a wait of a whole number of steps from running over through rounding.
        dueTime = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait.seconds - 1e-5;
    }

    bool IsWaitOver()
    {
        switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return !(Time::Now() < dueTime);
        case Wait::Kind::RealSeconds: return !(Time::UnscaledNow() < dueTime);
        case Wait::Kind::Condition: break;
        }
        try {
            return wait.isOver(wait.context);
        } catch (...) {
            Log::CurrentException();
            Stop();
            return false;
        }
    }

    Owner runner;
    Routine routine;
    Wait wait;
    std::int64_t waitFrame = 0;
    double dueTime = 0;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines; ///< In the order started.
    std::vector<std::unique_ptr<RunningRoutine>> ended;

    /// Routines started meanwhile wait for the next pass.
    template<class IsDue>
    void Run(IsDue isDue)
    {
        for (std::size_t i = 0, count = routines.size(); i < count; ++i)
            if (RunningRoutine& routine = *routines[i]; routine.CanGoOn() && isDue(routine))
                routine.Resume();

        // Set aside first: the destructors of a frame's locals may start or stop routines.
        for (std::unique_ptr<RunningRoutine>& routine : routines)
            if (!routine->IsAlive())
                ended.push_back(std::move(routine));
        std::erase(routines, nullptr);
        ended.clear();
    }
};

} // namespace

void RoutineHandle::Stop() const
{
    if (_routine)
        _routine->Stop();
}

void RoutineHandle::SkipWait() const
{
    if (_routine)
        _routine->dueTime = 0;
}

RoutineHandle Routines::Start(Owner runner, Routine routine)
{
    auto& routines = Immortal<Scheduler>().routines;
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(runner, std::move(routine)));
    RoutineHandle handle;
    handle._routine = running;
    running.Resume();
    return handle;
}

void Routines::StopAll(Owner runner)
{
    for (const auto& routine : Immortal<Scheduler>().routines)
        if (routine->runner == runner)
            routine->Stop();
}

void Routines::Step()
{
    Immortal<Scheduler>().Run(
        [](RunningRoutine& routine) { return routine.waitFrame < Time::FrameCount() && routine.IsWaitOver(); });
}

void Routines::StepEndOfFrame()
{
    Immortal<Scheduler>().Run([](RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}

} // namespace engine
