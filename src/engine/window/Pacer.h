#pragma once

namespace engine {

/// Decides when pictures are due and how many fixed steps each one takes. Times are seconds on any steady clock.
class Pacer {
public:
    /// A slower machine slows the game down instead of falling ever further behind.
    static constexpr int MAX_STEPS = 4;

    /// Forgets the time that has passed, as after a pause.
    void Restart(double now);
    /// When the next picture is due, for at most `frameRate` pictures a second.
    double Deadline(int frameRate) const;
    /// The steps that are due by `now`, at least one. With `followsDisplay`, presenting waits for a display that runs
    /// near the step rate, and an interval close to whole steps counts as exactly those, so that the two never beat.
    int TakeSteps(double now, bool followsDisplay);

private:
    double _simulatedUntil = 0;
};

} // namespace engine
