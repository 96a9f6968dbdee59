#pragma once

// Routines and main-thread calls for the SDK's plain objects. Both components live on the SDK object.

#include "engine/core/MainThread.h"
#include "engine/scene/Component.h"

namespace sdk {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual engine::RoutineHandle Run(engine::Routine routine) = 0;
    /// Calls `method` after `delay` real seconds.
    virtual engine::RoutineHandle Run(float delay, engine::Action method) = 0;
    virtual void Stop(engine::RoutineHandle handle) = 0;
};

class CoroutineRunner final : public engine::Component, public ICoroutineRunner {
public:
    engine::RoutineHandle Run(engine::Routine routine) override { return StartCoroutine(std::move(routine)); }
    engine::RoutineHandle Run(float delay, engine::Action method) override;
    void Stop(engine::RoutineHandle handle) override { handle.Stop(); }
};

class MainThreadDispatcher final : public engine::Component {
public:
    /// Runs `action` on the main thread in the next step. Any thread may call this.
    void Enqueue(engine::Action action) const { engine::MainThread::Post(this, std::move(action)); }
};

/// Waits in real time, so they also pass while the game's time stands still.
class EngineRoutinesUtility {
public:
    static engine::RoutineHandle StartCoroutineWithDelay(engine::Component& host, float delay, engine::Action method);
    /// Even a delay of 0 takes a step.
    static engine::Routine CallMethodWithDelay(float delay, engine::Action method);
    /// Despite its name, waits until `condition` is true, or for `timeout` seconds at most.
    static engine::Routine WaitWhile(std::function<bool()> condition, float timeout, engine::Action onCompleted = {});
    /// Lets a routine that waits for seconds go on at its next step.
    static void Skip(engine::RoutineHandle wait) { wait.SkipWait(); }
};

} // namespace sdk
