#include "engine/window/Pacer.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace engine {

namespace {

/// The share of its distance from the display's beat that the simulation's clock gives up with each picture.
constexpr double DISPLAY_PULL = 0.1;

} // namespace

void Pacer::Restart(double now)
{
    _simulatedUntil = now;
}

double Pacer::Deadline(int frameRate) const
{
    const int steps = frameRate > 0 ? RoundToInt(1 / (static_cast<float>(frameRate) * Time::STEP)) : 1;
    return _simulatedUntil + Clamp(steps, 1, MAX_STEPS) * double{Time::STEP};
}

int Pacer::TakeSteps(double now, bool followsDisplay)
{
    const int due = std::max(ToInt((now - _simulatedUntil) / Time::STEP + (followsDisplay ? 0.5 : 0.01)), 1);
    _simulatedUntil += due * double{Time::STEP};
    if (followsDisplay)
        _simulatedUntil += (now - _simulatedUntil) * DISPLAY_PULL;
    return std::min(due, MAX_STEPS);
}

} // namespace engine
