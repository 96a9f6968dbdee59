/*
 * Plays at random for a stretch of game time: taps, drags, trips to the background and changes of
 * the connection. Every choice comes from the session's own random stream. A drag may leave the
 * finger down on purpose, so the next action has to cope with it, and the end of the run lifts the
 * finger and puts the connection back.
 */
#include "device/Profile.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/core/Time.h"
#include "playtest/Bots.h"

namespace playtest {

using engine::Vector2;

namespace {

Vector2 Anywhere(engine::RandomStream& random)
{
    return {random.Range(0.01f, 0.99f), random.Range(0.01f, 0.99f)};
}

void TapSomething(Session& session)
{
    std::vector<engine::CanvasProbe::Control> controls = engine::CanvasProbe::Controls();
    std::erase_if(controls, [](const auto& control) { return !control.isReachable; });
    const auto pick = static_cast<std::size_t>(session.Random().Range(0, static_cast<int>(controls.size())));
    // Control positions are in pixels and Tap takes fractions of the screen. With nothing to tap,
    // any place will do.
    const Vector2 position =
        controls.empty() ? Anywhere(session.Random()) : controls[pick].position / engine::Screen::Size();
    // Impatient fingers tap twice.
    for (int taps = session.Random().Value() < 0.15f ? 2 : 1; taps > 0; --taps)
        session.Tap(position);
}

/// May leave the finger down, for whatever comes next to interrupt.
void Drag(Session& session)
{
    engine::RandomStream& random = session.Random();
    const Vector2 from = Anywhere(random), to = Anywhere(random);
    const int steps = random.Range(3, 40);
    session.Press(from);
    for (int i = 1; i <= steps; ++i) {
        session.Step();
        session.Move(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    session.Step(random.Range(1, 90));
    if (random.Value() < 0.8f)
        session.Release();
}

} // namespace

void Monkey(Session& session, double seconds)
{
    engine::RandomStream& random = session.Random();
    const bool wasOnline = device::Profile::Current().online;
    // Counted in game frames, not by the wall clock. The last action may run past it.
    const std::int64_t lastFrame = engine::Time::FrameCount() + engine::ToInt(seconds / engine::Time::STEP);
    while (engine::Time::FrameCount() < lastFrame) {
        // Of 100 rolls, 45 tap a control, 10 tap anywhere, 37 drag, 5 go to the background and 3
        // set the connection.
        const int roll = random.Range(0, 100);
        if (roll < 45)
            TapSomething(session);
        else if (roll < 55)
            session.Tap(Anywhere(random));
        else if (roll < 92)
            Drag(session);
        else if (roll < 97)
            session.Background(random.Value() < 0.5f ? random.Range(0.1f, 5.0f) : random.Range(30.0f, 4000.0f));
        else
            device::Profile::Set("online", random.Value() < 0.7f);
        session.Step(random.Range(1, 30));
    }
    session.Release();
    device::Profile::Set("online", wasOnline);
    session.Step();
}

} // namespace playtest
