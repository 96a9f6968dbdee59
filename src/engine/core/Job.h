#pragma once

#include "engine/core/Object.h"

#include <exception>

namespace engine {

/// Work that runs on a pool thread between Schedule and Complete, any number of times and without allocating. The
/// work must touch nothing but its own data. Declare the job after that data, since its destructor waits.
/// No worker is woken for a job whose last run was very short: Complete does that one sooner.
class Job {
public:
    explicit Job(Action work) : _work(std::move(work)) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    /// Completes an earlier run first.
    void Schedule();
    /// Returns once the work is done, doing it here if no worker has begun, and rethrows what it threw. Does nothing
    /// when not scheduled.
    void Complete();
    bool IsScheduled() const { return _isScheduled; }

private:
    class Pool;
    enum class State { Idle, Queued, Running };

    void Run();

    Action _work;
    std::exception_ptr _failure;
    State _state = State::Idle; ///< Guarded by the pool's mutex.
    bool _isScheduled = false;
    bool _isBrief = false; ///< Its last run took less time than waking a worker does.
};

} // namespace engine
