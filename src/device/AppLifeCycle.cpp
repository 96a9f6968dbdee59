/*
 * Simulates trips to the background by driving the application's focus and pause state, and turns
 * each pause change into one of two events. Calls that would not change the pause state do
 * nothing.
 */
#include "device/AppLifeCycle.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Loop.h"

namespace device {

using engine::Application;

namespace {

struct Notices {
    Notices()
    {
        Application::OnPauseChanged().Subscribe(
            engine::Owner::Forever(), [this](bool isPaused) { (isPaused ? onBackground : onForeground).Raise(); });
    }

    engine::Event<> onBackground;
    engine::Event<> onForeground;
    bool hadFocus = true;
};

} // namespace

void AppLifeCycle::EnterBackground()
{
    if (Application::IsPaused())
        return;
    // Has to be read before the focus is taken, or the return would never restore it.
    engine::Immortal<Notices>().hadFocus = Application::HasFocus();
    Application::SetFocus(false);
    Application::SetPaused(true);
}

void AppLifeCycle::EnterForeground(double seconds)
{
    if (!Application::IsPaused())
        return;
    // The time away is handed to the loop while the application is still paused, before resume
    // handlers run.
    engine::Loop::AddPausedTime(seconds);
    Application::SetPaused(false);
    if (engine::Immortal<Notices>().hadFocus)
        Application::SetFocus(true);
}

engine::Event<>& AppLifeCycle::OnBackground()
{
    return engine::Immortal<Notices>().onBackground;
}

engine::Event<>& AppLifeCycle::OnForeground()
{
    return engine::Immortal<Notices>().onForeground;
}

void AppLifeCycle::Crash(std::string_view message)
{
    engine::Log::Error(message);
    std::abort();
}

} // namespace device
