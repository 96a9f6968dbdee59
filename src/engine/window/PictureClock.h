#pragma once

#include "engine/core/Time.h"

#include <optional>

namespace engine {

/// How fast pictures really reach the display, which the fixed steps of Time cannot tell. For showing only: a
/// simulation that read it would not repeat.
class PictureClock {
public:
    /// The real seconds between the last two pictures; one step's where there is no display.
    static double FrameSeconds() { return _frameSeconds; }

    /// The window calls this for each picture. `now` is in seconds, on any steady clock.
    static void NotePicture(double now)
    {
        if (_lastPicture && now > *_lastPicture)
            _frameSeconds = now - *_lastPicture;
        _lastPicture = now;
    }

private:
    static inline double _frameSeconds = Time::STEP;
    static inline std::optional<double> _lastPicture;
};

} // namespace engine
