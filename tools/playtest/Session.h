#pragma once

#include "app/Startup.h"
#include "device/Journal.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <set>

namespace engine {
class Window;
}

namespace playtest {

/// A command that could not do what it was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options : app::Options {
    std::uint64_t seed = 1;
    bool isRendering = true;
    int drawEvery = 6;        ///< Steps between two pictures; 0 draws only for `shot`.
    std::string scriptFolder; ///< Where the files that a script reads are looked for.
};

/// One run of the real game on virtual time, with one finger and a record of what happened.
class Session : public engine::Object {
public:
    explicit Session(Options options);
    ~Session() override;

    /// Before the launch: lays `patch` over the asset, or makes a new one of it.
    void PatchAsset(const std::string& path, const engine::Json& patch) const;
    /// Patches the assets so that these level files are played round and round, in place of the running levels.
    void UseLevels(const std::vector<std::string>& files) const;
    void Launch(bool isFromNotification);
    /// A clean exit. The wall clock is kept with the save, so the next run goes on from here.
    void Quit();

    /// Throws before the launch, and once the game has asked to quit.
    void Step(int steps = 1);
    void Wait(double seconds);
    /// Steps until `condition` holds, and returns false if it does not within `seconds`.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    void Background(double seconds);

    // Positions are fractions of the screen from the bottom left. These three take effect in the next step.
    void Press(engine::Vector2 position);
    void Move(engine::Vector2 position);
    void Release();
    bool IsFingerDown() const { return _isFingerDown; }
    /// A press and a release, with the steps that they take.
    void Tap(engine::Vector2 position);
    /// The same on the button of that object name or text. False when it is hidden, covered or disabled.
    bool TryTap(std::string_view nameOrText);

    void SavePicture(const std::string& file);
    /// From now on saves a numbered picture in `folder` every so many seconds, also while a bot plays; 0 ends that.
    void Film(double seconds, std::string folder);
    /// The driver's own numbers, apart from the game's.
    engine::RandomStream& Random() { return _random; }

    /// Whether a line has contained `text`. Errors that do are from now on expected.
    bool ExpectLog(std::string_view text);
    /// The first logged error that nothing has expected.
    std::optional<std::string> UnexpectedError() const;
    /// Whether the journal has had such a call. An empty `vendor` or `name` matches any.
    bool WasCalled(std::string_view vendor, std::string_view call, std::string_view name) const;

    void NotePurchase(std::string button) { _purchases.emplace_back(std::move(button)); }

    /// Adds "frame", "log", "journal" and "purchases", for the time since the last BeginReport, to a state record.
    void Report(engine::Json& state) const;
    void BeginReport();

private:
    struct Measurements {
        std::vector<double> stepMilliseconds;
        double drawMilliseconds = 0;
        double longestDraw = 0;
        int pictures = 0;
        int mostDraws = 0;
        int mostTriangles = 0;
        double draws = 0;
        double triangles = 0;
    };
    struct Reel {
        std::string folder;
        int stepsPerPicture = 0;
        int steps = 0;
    };

    void Draw();
    void SaveClock() const;
    std::string ClockFile() const { return _options.dataFolder + "/playtest-clock.txt"; }

    Options _options;
    engine::RandomStream _random;
    std::unique_ptr<engine::Window> _window; ///< Opened for the first picture.
    std::int64_t _launches = 0;
    bool _isLaunched = false;
    bool _hasQuit = false;
    bool _isFingerDown = false;

    // Of the whole run only what is distinct is kept, so that a long one does not grow the process that it measures.
    std::set<std::string, std::less<>> _loggedTexts;
    std::set<std::array<std::string, 3>> _calls; ///< Vendor, call and name.
    std::vector<std::string> _unexpectedErrors;

    // Since the last BeginReport.
    engine::Json::Array _log;
    engine::Json::Array _journal;
    Measurements _measured;
    engine::Json::Array _purchases;
    Reel _reel;
};

} // namespace playtest
