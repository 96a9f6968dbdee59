#pragma once

#include "engine/core/Event.h"

namespace engine {

/// The fixed step of the simulation, the same with and without a picture.
class Loop {
public:
    /// Takes one step of Time::STEP. Does nothing while the application is paused.
    static void Step();
    /// Adds time that passed without steps; the next step reports it in its unscaled duration.
    static void AddPausedTime(double seconds);
    /// Sends the quit notice, destroys every object and commits the preferences.
    static void Shutdown();
};

/// The application's focus, pause and quit. The window, a playtest or a full-screen ad sets them; components hear
/// them through their callbacks, and plain objects through the events.
class Application {
public:
    static bool HasFocus();
    static bool IsPaused();
    /// Setting the present value sends no notice.
    static void SetFocus(bool hasFocus);
    /// Pausing also commits the preferences.
    static void SetPaused(bool isPaused);

    /// Asks the main loop to end after this step.
    static void RequestQuit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    /// True from the quit notice on, while everything is being destroyed.
    static bool IsQuitting();

    /// The most pictures a second that the window presents.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    static Event<bool>& OnFocusChanged();
    static Event<bool>& OnPauseChanged();
    static Event<>& OnQuit();

private:
    friend class Loop;
    static void NotifyQuit();
};

} // namespace engine
