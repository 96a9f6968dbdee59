/*
 * Runs the simulation step as a fixed sequence of subsystem calls, and keeps the application's
 * focus, pause and quit flags in file-level variables. Changing a flag stores it first, then calls
 * the created components that the scene search finds, then raises the event, so listeners already
 * read the new value. While paused, a step returns before it touches the clock, and time added
 * meanwhile gathers until the next step that runs.
 */
#include "engine/scene/Loop.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

double pausedSeconds = 0;
bool hasFocus = true;
bool isPaused = false;
bool isQuitting = false;
// Empty until someone asks to quit, which tells a request with code 0 from no request.
std::optional<int> requestedExitCode;
int targetFrameRate = 60;

} // namespace

void Loop::Step()
{
    if (isPaused)
        return;
    Time::Advance(std::exchange(pausedSeconds, 0));

    Input::Step();
    EventSystem::Step();
    // Loads ahead of StartComponents, so what the new scene enlists is started and gets its first
    // update in this same step.
    Scene::LoadRequested();
    MainThread::RunPending();
    Scene::StartComponents();
    Physics::RaiseContacts();
    Scene::Update();
    Routines::Step();
    NavMeshAgent::StepAll();
    Tween::StepAll();
    Animator::StepAll();
    Scene::LateUpdate();
    ParentConstraint::ApplyAll();
    ParticleSystem::StepAll();
    CameraBrain::StepAll();
    Routines::StepEndOfFrame();
    // Comes after the end-of-frame routines, so they still run before this step's doomed objects
    // are destroyed.
    Scene::DestroyPending();
    Canvas::UpdateAll();
    Preferences::CommitIfSaved();
}

void Loop::AddPausedTime(double seconds)
{
    pausedSeconds += seconds;
    Time::_unscaledNow += seconds; // At once, for whoever reads the clock in the resume notice.
}

void Loop::Shutdown()
{
    Application::NotifyQuit();
    Scene::DestroyRoots(true);
    Scene::DestroyPending();
    // Last, so that preferences changed by the quit notice or during destruction are committed
    // too.
    Preferences::Commit();
}

bool Application::HasFocus()
{
    return hasFocus;
}

bool Application::IsPaused()
{
    return isPaused;
}

void Application::SetFocus(bool value)
{
    if (std::exchange(hasFocus, value) == value)
        return;
    // The search returns its own list of references, so a callback may destroy components further
    // on; the null test skips those. Inactive roots are not searched.
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        if (component && component->_isCreated)
            Guarded([&] { component->OnApplicationFocus(value); });
    OnFocusChanged().Raise(value);
}

void Application::SetPaused(bool value)
{
    if (std::exchange(isPaused, value) == value)
        return;
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        if (component && component->_isCreated)
            Guarded([&] { component->OnApplicationPause(value); });
    OnPauseChanged().Raise(value);
    if (value)
        Preferences::Commit();
}

void Application::NotifyQuit()
{
    if (std::exchange(isQuitting, true))
        return;
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        if (component && component->_isCreated)
            Guarded([&] { component->OnApplicationQuit(); });
    OnQuit().Raise();
}

void Application::RequestQuit(int exitCode)
{
    // A later request can raise the code but not lower it: 2 and then 0 stays 2. The first is
    // compared with 0, so a negative code becomes 0.
    requestedExitCode = std::max(exitCode, ExitCode());
}

bool Application::IsQuitRequested()
{
    return requestedExitCode.has_value();
}

int Application::ExitCode()
{
    return requestedExitCode.value_or(0);
}

bool Application::IsQuitting()
{
    return isQuitting;
}

int Application::TargetFrameRate()
{
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int rate)
{
    targetFrameRate = rate;
}

Event<bool>& Application::OnFocusChanged()
{
    static Event<bool> event;
    return event;
}

Event<bool>& Application::OnPauseChanged()
{
    static Event<bool> event;
    return event;
}

Event<>& Application::OnQuit()
{
    static Event<> event;
    return event;
}

} // namespace engine
