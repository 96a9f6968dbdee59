/*
 * Runs a second thread that posts a ping to the main thread, waits for the answer and reports or
 * ends a game that gives none. The two threads share atomic flags for the pause and the answer,
 * and a mutex with a condition variable for stopping. Start creates the thread if watchdogs are
 * allowed, and Stop or destruction joins it.
 */
#include "device/Watchdog.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Loop.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace device {

using std::chrono::milliseconds;

namespace {

bool isAllowed = false;

} // namespace

/// It writes to standard error itself, because the log belongs to the thread that may be stuck.
class Watchdog::Thread : public engine::Object {
public:
    explicit Thread(const Settings& settings)
        : _settings(settings), _isPaused(engine::Application::IsPaused()), _thread([this] { Watch(); })
    {
        engine::Application::OnPauseChanged().Subscribe(this, [this](bool isPaused) { _isPaused = isPaused; });
        // No step follows the quit notice, however long the shutdown takes.
        engine::Application::OnQuit().Subscribe(this, [this] { _isPaused = true; });
    }

    ~Thread() override
    {
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the thread's
            // check of the flag and its wait.
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    std::atomic<int> stallCount = 0;

private:
    /// False once the watchdog is stopping.
    bool Sleep(int duration)
    {
        std::unique_lock lock(_mutex);
        // The wait yields true only when stopping, so running out the whole duration counts as a
        // normal sleep.
        return !_wake.wait_for(lock, milliseconds(duration), [this] { return _isStopping; });
    }

    /// Counts slices instead of reading the clock, so that a stop of the whole process costs one slice.
    bool StaysSilentFor(int timeout)
    {
        constexpr int SLICE = 10;
        // A timeout of 2000 takes 200 silent slices. A pause sets the count back to 0, so after it
        // the full timeout starts anew.
        for (int waited = 0; waited < timeout; waited = _isPaused ? 0 : waited + SLICE)
            if (!Sleep(SLICE) || _isAnswered)
                return false;
        return true;
    }

    void Watch()
    {
        while (Sleep(_settings.checkIntervalMs)) {
            // Cleared before the ping is posted, since clearing it afterwards could wipe out the
            // answer.
            _isAnswered = false;
            engine::MainThread::Post(this, [this] { _isAnswered = true; });
            if (!StaysSilentFor(_settings.checkTimeoutMs)) {
                // The wait also ends early when the watchdog stops, hence the second look at the
                // answer.
                if (_settings.isVerbose && _isAnswered)
                    std::fputs("Watchdog: the main thread answered\n", stderr);
                continue;
            }
            ++stallCount;
            std::fprintf(stderr, "Watchdog: the main thread has not answered for %d ms\n", _settings.checkTimeoutMs);
            // The wait comes first in the condition, so it takes place even with killing off. A
            // long stall is then counted again at each new ping, about every 1500 + 2000 + 800 =
            // 4300 ms by default.
            if (StaysSilentFor(_settings.healthCheckTimeoutMs) && _settings.useAutoKilling) {
                std::fputs("Watchdog: the game is not responding and will end\n", stderr);
                // Ends without running destructors or exit handlers, which could wait for the
                // stuck thread.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const Settings _settings;
    std::atomic<bool> _isPaused;
    std::atomic<bool> _isAnswered = false;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _isStopping = false;
    // Declared last, so that the thread starts after the members it uses are built.
    std::thread _thread;
};

Watchdog::Watchdog(Settings settings) : _settings(settings) {}

Watchdog::~Watchdog() = default;

void Watchdog::SetAllowed(bool value)
{
    isAllowed = value;
}

void Watchdog::Start()
{
    // Set even where watchdogs are not allowed, so IsStarted tells what was asked for, not whether
    // a thread runs.
    _isStarted = true;
    if (isAllowed && !_thread)
        _thread = std::make_unique<Thread>(_settings);
}

void Watchdog::Stop()
{
    _isStarted = false;
    // Joins the thread and drops its count, so StallCount is 0 again.
    _thread.reset();
}

// Twice a full cycle, 8600 ms by default, so that a whole ping and both timeouts fit in wherever
// the cycle stands. With killing on, the process can end during the sleep.
void Watchdog::GenerateTestStall() const
{
    if (_thread)
        std::this_thread::sleep_for(
            2 * milliseconds(_settings.checkIntervalMs + _settings.checkTimeoutMs + _settings.healthCheckTimeoutMs));
}

int Watchdog::StallCount() const
{
    return _thread ? _thread->stallCount.load() : 0;
}

} // namespace device
