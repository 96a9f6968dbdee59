#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The simulation's time, in seconds. It advances in fixed steps whatever the display does.
class Time {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    /// This step's duration times the time scale.
    static float DeltaTime() { return _deltaTime; }
    /// STEP, except that the first step after a pause reports the whole pause.
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    /// Scaled time since the start.
    static double Now() { return _now; }
    /// Real time since the start, pauses included.
    static double UnscaledNow() { return _unscaledNow; }
    static std::int64_t FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    /// Takes effect from the next step.
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    friend class Loop;
    static void Advance(double pausedSeconds);

    static inline float _deltaTime = STEP;
    static inline float _unscaledDeltaTime = STEP;
    static inline float _scale = 1;
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline std::int64_t _frameCount = 0;
};

/// The wall clock: the system's, until it is set; from then on it follows the simulation's real time.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using UtcTime = std::chrono::sys_time<Duration>;
    using LocalTime = std::chrono::local_time<Duration>;

    static UtcTime UtcNow();
    static LocalTime LocalNow();
    static void Set(UtcTime time);
    static void Advance(double seconds);
};

} // namespace engine
