/*
 * Moves the simulation's time on by one fixed step per call and derives the wall clock from it.
 * Until Set stores an origin, UtcNow reads the system clock; afterwards it adds unscaled time to
 * that origin.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace engine {

namespace {

/// What a set wall clock read when the simulation's real time was 0.
std::optional<Clock::UtcTime> origin;

Clock::Duration ToDuration(double seconds)
{
    return std::chrono::round<Clock::Duration>(std::chrono::duration<double>(seconds));
}

} // namespace

void Time::Advance(double pausedSeconds)
{
    _unscaledDeltaTime = std::max(static_cast<float>(pausedSeconds), STEP);
    _deltaTime = STEP * _scale;
    _unscaledNow += STEP;
    _now += _deltaTime;
    ++_frameCount;
}

Clock::UtcTime Clock::UtcNow()
{
    return origin ? *origin + ToDuration(Time::UnscaledNow())
                  : std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

Clock::LocalTime Clock::LocalNow()
{
    const UtcTime now = UtcNow();
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included; adding it to `now` keeps the
    // milliseconds.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void Clock::Set(UtcTime time)
{
    // Set to 12:00:00 at 10 seconds of real time, the origin is 11:59:50.
    origin = time - ToDuration(Time::UnscaledNow());
}

void Clock::Advance(double seconds)
{
    Set(UtcNow() + ToDuration(seconds));
}

} // namespace engine
