/*
 * Turns one line of words into one action on the session. Execute reads the command's name, lets
 * Parse consume the arguments and build a closure, checks that no words are left over, and only
 * then runs the closure. Failures while running, such as a button that cannot be tapped, are
 * thrown from inside it. The closures refer to the session, so it must outlive them, while the
 * arguments are stored in them by value.
 */
#include "playtest/Commands.h"

#include "device/Profile.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "playtest/Bots.h"
#include "playtest/Conditions.h"

namespace playtest {

using engine::Json;

namespace {

constexpr double DEFAULT_PATIENCE = 60; // Seconds.

engine::Vector2 ReadPosition(Words& words)
{
    // The braces matter: they guarantee that x is read before y. As arguments in parentheses the
    // two reads could happen in either order.
    return {words.Number("x"), words.Number("y")};
}

void WritePreference(const std::string& key, const Json& value)
{
    // The stored type follows the value. An integer that does not fit an int falls through to
    // float and may lose digits: 3000000001 becomes 3000000000. Other kinds throw before anything
    // is written.
    if (value.IsString())
        engine::Preferences::SetString(key, value.AsString());
    else if (value.IsInteger() && std::in_range<int>(value.AsInt64()))
        engine::Preferences::SetInt(key, value.AsInt());
    else if (value.IsNumber())
        engine::Preferences::SetFloat(key, static_cast<float>(value.AsNumber()));
    else
        throw Failure("a preference is a number or a string");
    engine::Preferences::Save();
}

void Autoplay(Session& session, bool playsToLose)
{
    // `playsToLose` matters only to the running mode; the arena ignores it.
    if (engine::Scene::Name() == "Tessivol")
        AutoplayArena(session);
    else
        AutoplayRun(session, playsToLose);
}

/// Reads a command's arguments and returns what it does, so that a malformed line has no effect.
engine::Action Parse(Session& session, const std::string& name, Words& words)
{
    if (name == "pref" || name == "device") {
        const std::string key = words.Word("the key");
        return [=, value = words.Value()] {
            name == "pref" ? WritePreference(key, value) : device::Profile::Set(key, value);
        };
    }
    if (name == "levels") {
        std::vector files{words.Word("the file")};
        while (!words.IsAtEnd())
            files.push_back(words.Word("the file"));
        return [&, files] { session.UseLevels(files); };
    }
    if (name == "asset") {
        const std::string path = words.Word("the asset's path");
        return [&, path, patch = words.Value()] { session.PatchAsset(path, patch); };
    }
    if (name == "launch")
        return [&, isFromNotification = words.Accept("from-notification")] { session.Launch(isFromNotification); };
    if (name == "wait")
        return [&, seconds = words.Seconds()] { session.Wait(seconds); };
    if (name == "until") {
        // The condition takes its own words first, so that "within" is looked for after them.
        // Without it the wait is 60 s.
        const Condition condition = ReadCondition(session, words);
        return [&, condition, seconds = words.Accept("within") ? words.Seconds() : DEFAULT_PATIENCE] {
            if (!session.StepUntil(condition, seconds))
                throw Failure(fmt::format("the condition did not hold within {} s", seconds));
        };
    }
    if (name == "expect")
        return [condition = ReadCondition(session, words)] {
            if (!condition())
                throw Failure("the condition does not hold");
        };
    // Looks ahead on a copy, so `words` still stands at the first argument in either case. "tap
    // 0.5 0.4" has something after the first number and is a position, while "tap 5" looks for a
    // button.
    if (name == "tap") {
        // A lone number is a button's text.
        if (Words rest = words; rest.IsNumberNext() && (rest.Number("x"), !rest.IsAtEnd()))
            return [&, position = ReadPosition(words)] { session.Tap(position); };
        return [&, button = words.Word("the button")] {
            if (!session.TryTap(button))
                throw Failure(fmt::format("there is no button \"{}\" that can be tapped", button));
        };
    }
    if (name == "press" || name == "move")
        return [&, name, position = ReadPosition(words)] {
            name == "press" ? session.Press(position) : session.Move(position);
            session.Step();
        };
    if (name == "release")
        return [&] {
            session.Release();
            session.Step();
        };
    // "best" is the default spelled out. Once it is accepted, "lose" is not tried and would be
    // left over.
    if (name == "autoplay")
        return [&, playsToLose = !words.Accept("best") && words.Accept("lose")] { Autoplay(session, playsToLose); };
    if (name == "walk" && words.IsNumberNext())
        return [&, point = engine::Vector2{words.Number("x"), words.Number("z")}] { WalkArena(session, point); };
    if (name == "walk")
        return [&, place = words.Word("the place")] { WalkArena(session, place); };
    if (name == "settle")
        return [&, isBuying = words.Accept("buying")] { Settle(session, isBuying); };
    if (name == "monkey")
        return [&, seconds = words.Seconds()] { Monkey(session, seconds); };
    if (name == "background")
        return [&, seconds = words.Seconds()] { session.Background(seconds); };
    if (name == "clock")
        return [seconds = words.Number("the time")] { engine::Clock::Advance(seconds); };
    if (name == "shot")
        return [&, file = words.Word("the file")] { session.SavePicture(file); };
    if (name == "film") {
        const double seconds = words.Seconds();
        return [&, seconds, folder = words.Word("the folder")] { session.Film(seconds, folder); };
    }
    throw Failure(fmt::format("unknown command \"{}\"", name));
}

} // namespace

Json Execute(Session& session, Words& words)
{
    const std::string name = words.Word("the command");
    if (name == "state") {
        // Checked before the report is touched, so a line with extra words does not begin a new
        // one. The state is described before BeginReport, so that the answer comes from the report
        // so far.
        words.End();
        Json state = DescribeState(session);
        session.BeginReport();
        return state;
    }
    const engine::Action command = Parse(session, name, words);
    words.End();
    command();
    return {};
}

} // namespace playtest
