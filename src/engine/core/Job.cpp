/*
 * Runs jobs on two detached worker threads that share one stack of job pointers, guarded by a
 * mutex. Schedule finishes any earlier run and pushes the job; a worker pops it, runs it unlocked
 * and signals the finish. Complete either pulls the job back out and runs it on the calling
 * thread, or waits for the worker, and then rethrows what the work threw.
 */
#include "engine/core/Job.h"

#include "engine/core/Immortal.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class Job::Pool {
public:
    Pool()
    {
        // The jobs are few and short, and a software rasteriser wants the other cores.
        constexpr int WORKERS = 2;
        for (int i = 0; i < WORKERS; ++i)
            std::thread([this] { Work(); }).detach();
    }

    void Add(Job& job)
    {
        // Read before the job is published: once it is queued, a worker may run it and write the
        // flag.
        const bool isWorthAWorker = !job._isBrief;
        {
            const std::lock_guard lock(_mutex);
            job._state = State::Queued;
            _queue.push_back(&job);
        }
        if (isWorthAWorker)
            _hasWork.notify_one();
    }

    /// Takes the job back if no worker has begun it, and says so; otherwise waits for it to finish.
    bool Reclaim(Job& job)
    {
        std::unique_lock lock(_mutex);
        if (job._state == State::Queued) {
            std::erase(_queue, &job);
            job._state = State::Idle;
            return true;
        }
        // After this wait the worker no longer touches the job, so the destructor may let its
        // memory go.
        _hasFinished.wait(lock, [&] { return job._state == State::Idle; });
        return false;
    }

private:
    [[noreturn]] void Work()
    {
        std::unique_lock lock(_mutex);
        for (;;) {
            _hasWork.wait(lock, [this] { return !_queue.empty(); });
            Job& job = *_queue.back();
            _queue.pop_back();
            job._state = State::Running;
            lock.unlock();
            job.Run();
            lock.lock();
            job._state = State::Idle;
            _hasFinished.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::condition_variable _hasFinished;
    std::vector<Job*> _queue;
};

Job::~Job()
{
    // A job still queued is dropped without running.
    if (_isScheduled)
        Immortal<Pool>().Reclaim(*this);
}

void Job::Schedule()
{
    Complete();
    _isScheduled = true;
    Immortal<Pool>().Add(*this);
}

void Job::Complete()
{
    // Cleared first, so that a job whose work throws can be scheduled again.
    if (!std::exchange(_isScheduled, false))
        return;
    if (Immortal<Pool>().Reclaim(*this))
        Run();
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Job::Run()
{
    constexpr std::chrono::microseconds WAKE_UP_COST(50);
    const auto start = std::chrono::steady_clock::now();
    try {
        _work();
    } catch (...) {
        // An exception that left a worker's thread function would end the process.
        _failure = std::current_exception();
    }
    _isBrief = std::chrono::steady_clock::now() - start < WAKE_UP_COST;
}

} // namespace engine
