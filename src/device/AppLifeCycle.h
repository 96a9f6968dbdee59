#pragma once

#include "engine/core/Event.h"

namespace device {

/// The application going to the background and coming back, as a phone tells it. The notices come on the main thread.
/// A full-screen ad takes only the focus, which is not a trip to the background.
class AppLifeCycle {
public:
    /// Takes the focus, then pauses.
    static void EnterBackground();
    /// Resumes after `seconds` away, then gives the focus back if the application had it.
    static void EnterForeground(double seconds);

    /// Raised with every pause of the application.
    static engine::Event<>& OnBackground();
    /// Raised with every resume.
    static engine::Event<>& OnForeground();

    /// Ends the process as a crash would, after writing `message`.
    [[noreturn]] static void Crash(std::string_view message);
};

} // namespace device
