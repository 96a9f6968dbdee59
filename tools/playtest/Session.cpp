/*
 * Drives one run of the game in this process: it prepares the app, launches it once, steps its
 * loop, plays the finger and keeps what was logged, recorded and measured. Assets can be patched
 * only before Launch, and stepping works only after it. Time passes for the game through Step,
 * which the waits, taps and trips to the background all go through. The launch count and the clock
 * are kept in a file, so that the next session in the same data folder carries on from there.
 */
#include "playtest/Session.h"

#include "device/AppLifeCycle.h"
#include "device/DeviceInfo.h"
#include "device/Notifications.h"
#include "engine/assets/AssetPatch.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Window.h"
#include "game/common/Constants.h"

#include <filesystem>
#include <fstream>
#include <numeric>

namespace playtest {

using engine::Clock;
using engine::Json;
using engine::Vector2;

namespace {

/// Where the wall clock of a fresh data folder starts.
constexpr Clock::UtcTime FIRST_LAUNCH = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);

template<class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Keeps three decimals of a millisecond: 1.23456 becomes 1.235.
double ToMicrosecond(double milliseconds)
{
    return std::round(milliseconds * 1000) / 1000;
}

int StepsIn(double seconds)
{
    return engine::ToInt(std::round(seconds / engine::Time::STEP));
}

} // namespace

// Subscribes before app::Prepare, so that messages from the preparation are kept too. The finger's
// random stream starts from the inverted seed and the game's from the seed itself, so the two
// don't run in step.
Session::Session(Options options) : _options(std::move(options)), _random(~_options.seed)
{
    engine::Log::OnMessage().Subscribe(this, [this](engine::Severity severity, std::string_view text) {
        constexpr std::array LEVELS{"info", "warning", "error"};
        _log.emplace_back(Json::Object{{"level", LEVELS[static_cast<std::size_t>(severity)]}, {"text", text}});
        _loggedTexts.emplace(text);
        if (severity == engine::Severity::Error)
            _unexpectedErrors.emplace_back(text);
    });
    device::Journal::OnRecorded().Subscribe(this, [this](const device::Journal::Entry& entry) {
        _journal.push_back(entry.ToJson());
        _calls.insert({entry.vendor, entry.call, entry.name});
    });
    app::Prepare(_options);

    std::int64_t milliseconds = 0;
    // Both numbers must be read for the folder to count as used; otherwise the clock starts at the
    // fixed first launch.
    const bool wasUsed = static_cast<bool>(std::ifstream(ClockFile()) >> _launches >> milliseconds);
    Clock::Set(wasUsed ? Clock::UtcTime(Clock::Duration(milliseconds)) : FIRST_LAUNCH);
    engine::Random() = engine::RandomStream(_options.seed);
}

Session::~Session() = default;

void Session::PatchAsset(const std::string& path, const Json& patch) const
{
    // An asset is read once, so a later patch would be passed over in silence.
    if (_isLaunched)
        throw Failure("assets must be changed before the launch");
    engine::PatchAsset(path, patch);
}

// Each file is patched in as an asset under a path of its own, and both level lists are then
// pointed at those paths. The files are looked up in the script's folder.
void Session::UseLevels(const std::vector<std::string>& files) const
{
    Json::Array paths;
    for (const std::string& file : files) {
        const std::string path = "Levels/Playtest/" + file;
        PatchAsset(path, app::ReadJsonFile(std::filesystem::path(_options.scriptFolder) / file));
        paths.emplace_back(path);
    }
    const Json levels = Json::Object{{"Levels", paths}};
    PatchAsset(game::Constants::Paths::Configs::GAME_CONFIG,
               Json::Object{{"BaseLevels", levels}, {"LoopLevels", levels}});
}

void Session::Launch(bool isFromNotification)
{
    // The flag is set before anything else, so a launch that fails can't be tried again in this
    // session.
    if (std::exchange(_isLaunched, true))
        throw Failure("the game has been launched already");
    // The seed gives the base and the launch count is added, so a repeated run gets the same ids
    // while each launch in a folder gets a new one.
    device::SetSessionId(static_cast<std::int64_t>(engine::RandomStream(_options.seed).Next() >> 2) + ++_launches);
    // Saved ahead of the launch, so that the count holds even if the process dies later.
    SaveClock();
    engine::Preferences::Commit();
    if (isFromNotification)
        device::Notifications::SetLastIntent({.id = 1});
    app::Launch();
}

void Session::Quit()
{
    // Later calls do nothing, so an error handler may call this without knowing how far the run
    // got.
    if (std::exchange(_hasQuit, true))
        return;
    // The shutdown comes before the preferences are closed, as it may still write to them, and the
    // clock is saved last, with all the time that has passed.
    engine::Loop::Shutdown();
    engine::Preferences::Close();
    SaveClock();
}

// The constructor reads these two numbers back in the same order.
void Session::SaveClock() const
{
    std::ofstream(ClockFile()) << _launches << ' ' << Clock::UtcNow().time_since_epoch().count() << '\n';
}

// The one place where the game moves on. A request to quit is looked for before each step, so the
// step that made it still completes.
void Session::Step(int steps)
{
    if (!_isLaunched)
        throw Failure("the game has not been launched");
    for (; steps > 0; --steps) {
        if (engine::Application::IsQuitRequested())
            throw Failure("the game has stopped: " + UnexpectedError().value_or("it asked to quit"));
        _measured.stepMilliseconds.push_back(Milliseconds(engine::Loop::Step));
        if (_options.isRendering && _options.drawEvery > 0 && engine::Time::FrameCount() % _options.drawEvery == 0)
            Draw();
        // Counting starts at 1 after Film: with 30 steps per picture, step 30 saves 001.png and
        // step 60 saves 002.png.
        if (_reel.stepsPerPicture > 0 && ++_reel.steps % _reel.stepsPerPicture == 0)
            SavePicture(fmt::format("{}/{:03}.png", _reel.folder, _reel.steps / _reel.stepsPerPicture));
    }
}

void Session::Wait(double seconds)
{
    Step(StepsIn(seconds));
}

bool Session::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last, so with 0 seconds it
    // still gets one look.
    for (int steps = StepsIn(seconds); !condition(); --steps) {
        if (steps <= 0)
            return false;
        Step();
    }
    return true;
}

void Session::Background(double seconds)
{
    // Takes no step, but throws if the game has not been launched.
    Step(0);
    // The touch is cancelled rather than released, and clearing the flag keeps a later Release
    // from sending a second end.
    engine::Input::CancelAll();
    _isFingerDown = false;
    device::AppLifeCycle::EnterBackground();
    device::AppLifeCycle::EnterForeground(seconds);
    Step();
}

// Positions are fractions of the screen, so scripts don't depend on its size. There is a single
// finger, and one that is still down is lifted first.
void Session::Press(Vector2 position)
{
    Release();
    engine::Input::Press(position * engine::Screen::Size());
    _isFingerDown = true;
}

void Session::Move(Vector2 position)
{
    if (!_isFingerDown)
        throw Failure("no finger is down");
    engine::Input::Move(position * engine::Screen::Size());
}

void Session::Release()
{
    if (std::exchange(_isFingerDown, false))
        engine::Input::Release();
}

// The steps in between give the game frames in which to see the finger down and then up again.
void Session::Tap(Vector2 position)
{
    Press(position);
    Step(2);
    Release();
    Step(2);
}

bool Session::TryTap(std::string_view nameOrText)
{
    const std::optional<engine::CanvasProbe::Control> control = engine::CanvasProbe::FindTappable(nameOrText);
    if (control)
        Tap(control->position / engine::Screen::Size());
    return control.has_value();
}

void Session::Draw()
{
    // The window is made at the first picture, so a session that never draws never opens one.
    if (!_window)
        _window = std::make_unique<engine::Window>(
            engine::Window::Options{"Marovane", _options.width, _options.height, /*isOffscreen=*/true});
    engine::PictureStats stats;
    const double milliseconds = Milliseconds([&] { stats = _window->Draw(); });
    _measured.drawMilliseconds += milliseconds;
    _measured.longestDraw = std::max(_measured.longestDraw, milliseconds);
    ++_measured.pictures;
    _measured.mostDraws = std::max(_measured.mostDraws, stats.drawCalls);
    _measured.mostTriangles = std::max(_measured.mostTriangles, stats.triangles);
    _measured.draws += stats.drawCalls;
    _measured.triangles += stats.triangles;
}

void Session::SavePicture(const std::string& file)
{
    if (!_options.isRendering)
        throw Failure("there is no picture with --no-render");
    Draw();
    // The photos that come in over the next pictures are in it.
    if (engine::Sprite::TakeWaitingPhoto()) {
        // Takes all the photos that are waiting, so that one more picture can show them together.
        while (engine::Sprite::TakeWaitingPhoto()) {
        }
        Draw();
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    _window->Picture().SavePng(file);
}

void Session::Film(double seconds, std::string folder)
{
    // Starts the count anew. An interval that rounds to 0 steps turns the filming off.
    _reel = {std::move(folder), static_cast<int>(std::lround(seconds / engine::Time::STEP))};
}

// Takes every matching error off the unexpected ones, then tells whether the text was ever logged,
// at any level and even before the last report.
bool Session::ExpectLog(std::string_view text)
{
    const auto hasText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    std::erase_if(_unexpectedErrors, hasText);
    return std::ranges::any_of(_loggedTexts, hasText);
}

std::optional<std::string> Session::UnexpectedError() const
{
    return _unexpectedErrors.empty() ? std::nullopt : std::optional(_unexpectedErrors.front());
}

bool Session::WasCalled(std::string_view vendor, std::string_view call, std::string_view name) const
{
    // An empty vendor or name fits anything, while the call must match exactly.
    return std::ranges::any_of(_calls, [&](const std::array<std::string, 3>& made) {
        return (vendor.empty() || made[0] == vendor) && made[1] == call && (name.empty() || made[2] == name);
    });
}

void Session::Report(Json& state) const
{
    std::vector<double> steps = _measured.stepMilliseconds;
    // Sorted for the percentile and the maximum: of 200 steps, the p99 is the one at index 199 *
    // 99 / 100 = 197.
    std::ranges::sort(steps);
    const auto mean = [](double sum, auto count) {
        return count > 0 ? ToMicrosecond(sum / static_cast<double>(count)) : 0;
    };
    state.Set("frame",
              Json::Object{{"steps", static_cast<int>(steps.size())},
                           {"step_ms_mean", mean(std::reduce(steps.begin(), steps.end()), steps.size())},
                           {"step_ms_p99", steps.empty() ? 0 : ToMicrosecond(steps[(steps.size() - 1) * 99 / 100])},
                           {"step_ms_max", steps.empty() ? 0 : ToMicrosecond(steps.back())},
                           {"draw_ms_mean", mean(_measured.drawMilliseconds, _measured.pictures)},
                           {"draw_ms_max", ToMicrosecond(_measured.longestDraw)},
                           {"draws_max", _measured.mostDraws},
                           {"draws_mean", std::round(mean(_measured.draws, _measured.pictures))},
                           {"triangles_max", _measured.mostTriangles},
                           {"triangles_mean", std::round(mean(_measured.triangles, _measured.pictures))}});
    state.Set("log", _log);
    state.Set("journal", _journal);
    state.Set("purchases", _purchases);
}

// Clears only what the next report should count afresh. The calls, the logged texts and the
// unexpected errors stay, so ExpectLog, WasCalled and the final check still cover the whole
// session.
void Session::BeginReport()
{
    _measured = {};
    _purchases.clear();
    _log.clear();
    _journal.clear();
}

} // namespace playtest
