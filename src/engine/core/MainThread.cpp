/*
 * Queues actions with an owner and a due time, and runs them from RunPending. Posting fills a list
 * under the mutex; RunPending moves that list into its own and runs it unlocked, so an action may
 * itself post, and what it posts waits for the next call.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <mutex>

namespace engine {

namespace {

struct Call {
    Owner owner;
    double dueTime;
    Action action;
};

struct Queue {
    std::mutex mutex;
    std::vector<Call> posted;  ///< Guarded by the mutex.
    std::vector<Call> waiting; ///< Main thread only.

    void Add(Call call)
    {
        const std::lock_guard lock(mutex);
        posted.push_back(std::move(call));
    }
};

} // namespace

void MainThread::Post(Owner owner, Action action)
{
    // Unscaled time starts at 0 and grows, so a due time of 0 has come by the next RunPending.
    Immortal<Queue>().Add({owner, 0, std::move(action)});
}

void MainThread::PostAfter(Owner owner, double seconds, Action action)
{
    Immortal<Queue>().Add({owner, Time::UnscaledNow() + seconds, std::move(action)});
}

void MainThread::RunPending()
{
    Queue& queue = Immortal<Queue>();
    {
        const std::lock_guard lock(queue.mutex);
        std::ranges::move(queue.posted, std::back_inserter(queue.waiting));
        queue.posted.clear();
    }
    // Emptying the owner marks a call as spent, so the erase below drops it together with those
    // whose owner is gone. A call not yet due keeps its owner and stays.
    for (Call& call : queue.waiting)
        if (call.dueTime <= Time::UnscaledNow() && std::exchange(call.owner, {}).IsAlive())
            Guarded(call.action);
    std::erase_if(queue.waiting, [](const Call& call) { return !call.owner.IsAlive(); });
}

} // namespace engine
