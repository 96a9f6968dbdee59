#pragma once

#include <memory>

namespace device {

/// Watches the main thread from a thread of its own. Every check interval it posts a ping. A ping unanswered within
/// the check timeout is reported as a stall; if it is still unanswered after the health-check timeout and automatic
/// killing is on, the process ends. Time spent paused, or with the whole process stopped, does not count.
class Watchdog {
public:
    struct Settings {
        int checkIntervalMs = 1500;
        int checkTimeoutMs = 2000;
        int healthCheckTimeoutMs = 800;
        bool isVerbose = false;
        bool useAutoKilling = true;
    };

    explicit Watchdog(Settings settings);
    ~Watchdog();

    /// Watchdogs watch only in a program whose steps follow real time and which says so here; off by default.
    static void SetAllowed(bool isAllowed);

    const Settings& GetSettings() const { return _settings; }
    void Start();
    void Stop();
    bool IsStarted() const { return _isStarted; }
    /// Blocks the calling thread for long enough to be noticed.
    void GenerateTestStall() const;
    int StallCount() const;

private:
    class Thread;

    Settings _settings;
    bool _isStarted = false;
    std::unique_ptr<Thread> _thread;
};

} // namespace device
