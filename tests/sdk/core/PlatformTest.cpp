/*
 * Covers the services that sit between the SDK and its surroundings: logging, timed routines,
 * screen and focus changes, per-platform settings, the watchdog and the web view. Tests that need
 * bound services start the SDK first, while the others build the object under test directly.
 * Platform-dependent calls take an optional platform argument, which lets a single run check the
 * behaviour of several platforms. Results show up as log lines, journal entries, visible controls
 * or lists filled by subscribers.
 */
#include "../SdkTest.h"
#include "device/Watchdog.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/UserAnalyticsInfo.h"
#include "sdk/analytics/orv/OrvAnalyticsDummy.h"
#include "sdk/core/AnrChecker.h"
#include "sdk/platform/AppState.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/platform/ScreenUtility.h"
#include "sdk/platform/WebPresenter.h"

namespace sdk {
namespace {

using engine::Preferences;
using test::Texts;
using PlatformTest = test::SdkTest;

TEST_F(PlatformTest, TheLoggerFiltersTagsAndColours)
{
    Logger logger;
    // An event without parameters ends after its name, with no colon and no empty braces.
    logger.LogEvent("Vendor", "bare", Parameters());
    logger.LogEvent("Vendor", "full", Parameters{{"a", 1}});
    // Events are filtered along with information lines. At None even an error is held back.
    logger.SetLogLevel(LogLevel::Warning);
    logger.LogInfo("hidden");
    logger.LogEvent("Vendor", "hidden", Parameters());
    logger.LogWarning("careful", LogColor::Yellow);
    logger.SetLogLevel(LogLevel::None);
    logger.LogError("hidden");

    EXPECT_EQ(LogLines(), (Texts{"Halvoren:I: Vendor: bare", R"(Halvoren:I: Vendor: full: {"a":1})",
                                 "<color=#FFEB04>Halvoren:W: careful</color>"}));
}

TEST_F(PlatformTest, AStoredLogLevelOverridesTheBuildsOwn)
{
    const LoggingSettings settings{.DebugBuildLogLevel = LogLevel::Warning};
    // The stored name is read without regard to case.
    Preferences::SetString(LoggingSettings::LOG_LEVEL_KEY, "eRRor");
    EXPECT_EQ(Halvoren::GetLogger().GetLogLevel(), LogLevel::Error);

    // An unknown name is ignored, and the level set for the build applies again.
    Preferences::SetString(LoggingSettings::LOG_LEVEL_KEY, "loud");
    EXPECT_EQ(settings.CurrentLogLevel(), LogLevel::Warning);
    // An override equal to the build's level is not worth storing, so the key is removed.
    settings.SetOverridenLogLevel(LogLevel::Warning);
    EXPECT_FALSE(Preferences::HasKey(LoggingSettings::LOG_LEVEL_KEY));
}

TEST_F(PlatformTest, WaitWhileEndsWhenItsConditionHoldsOrInRealTime)
{
    Start();
    // With game time stopped, the limit below can run out only if it is measured in real time.
    engine::Time::SetScale(0);
    Texts ended;
    // The routine ends as soon as the condition is true: with true that happens inside Run, with
    // false it takes the full limit of 2.
    const auto wait = [&](bool condition, const char* name) {
        Resolve<ICoroutineRunner>()->Run(
            EngineRoutinesUtility::WaitWhile([=] { return condition; }, 2, [&ended, name] { ended.push_back(name); }));
    };
    wait(false, "timed out");
    wait(true, "held");
    // Even a delay of 0 does not run inside Run, but on a later step.
    Resolve<ICoroutineRunner>()->Run(0, [&] { ended.push_back("delayed"); });
    EXPECT_EQ(ended, Texts{"held"});
    // 1.9 stays just short of the limit, and the 0.2 that follows takes it to 2.1.
    StepSeconds(1.9);
    EXPECT_EQ(ended, (Texts{"held", "delayed"}));
    StepSeconds(0.2);
    EXPECT_EQ(ended, (Texts{"held", "delayed", "timed out"}));
}

TEST_F(PlatformTest, TurningTheDeviceIsToldOnceAndInsetsKeepTheirSides)
{
    Start();
    Texts told;
    auto& screen = *Resolve<IScreenOrientationService>();
    screen.OnOrientationChanged.Subscribe(this,
                                          [&](engine::ScreenOrientation to) { told.push_back(engine::NameOf(to)); });
    screen.OnScreenSizeChanged.Subscribe(this, [&](engine::Vector2 size) { told.push_back(Value(size.x).ToString()); });
    engine::Screen::SetSize(960, 540);
    // Several steps, so that a change told again on each of them would show as extra entries.
    Step(3);
    EXPECT_EQ(told, (Texts{"LandscapeLeft", "960"}));

    // The four numbers stand for left, top, right and bottom, so a mixed-up side would show in the
    // text.
    Device("safe_area", Json::Array{1, 2, 3, 4});
    EXPECT_EQ(Resolve<ScreenUtility>()->GetScreenInsets().ToString(), "Top: 2, Right: 3, Bottom: 4, Left: 1");
}

TEST_F(PlatformTest, OffAndroidTheFocusStandsForTheAppsState)
{
    engine::GameObject& host = engine::GameObject::Create("Sdk");
    // The platform is passed in, because off Android the app state is taken from the focus.
    AppState::Initialize(host, Platform::Editor);
    Texts told;
    AppState::OnBackground.Subscribe(this, [&] { told.push_back("background"); });
    AppState::OnForeground.Subscribe(this, [&] { told.push_back("foreground"); });
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    // Destroying the host also ends the subscriptions: the raise after it reaches nobody and adds
    // no third entry.
    host.DestroyImmediate();
    AppState::OnBackground.Raise();
    EXPECT_EQ(told, (Texts{"background", "foreground"}));
}

TEST_F(PlatformTest, EachPlatformReadsItsOwnSettings)
{
    PlatformSpecificStringSetting slot;
    // Without an argument the current platform is meant, which is Android in these tests.
    slot.SetCurrentPlatformValue("android");
    slot.SetCurrentPlatformValue("ios", Platform::Ios);
    // There is no slot for the editor. The value is not kept, and reading gives a fixed text
    // instead.
    slot.SetCurrentPlatformValue("editor", Platform::Editor);
    EXPECT_EQ((Texts{slot.CurrentPlatformValue(), slot.CurrentPlatformValue(Platform::Ios),
                     slot.CurrentPlatformValue(Platform::Editor)}),
              (Texts{"android", "ios", "Unsupported platform"}));

    // Unlike the strings above, the log level does have a value of its own for the editor.
    const LoggingSettings logging{.EditorLogLevel = LogLevel::None};
    EXPECT_EQ(logging.EnvironmentLogLevel(Platform::Editor), LogLevel::None);
    EXPECT_NE(logging.EnvironmentLogLevel(), LogLevel::None);
}

TEST_F(PlatformTest, AnalyticsWorksWithoutThePlugins)
{
    const Parameters device = UserAnalyticsInfo(EditorWrapperUserData).Describe();
    EXPECT_EQ(device.Find("cpu_vendor")->ToString(), "Editor Brand Name");
    EXPECT_EQ(device.Find("ram_free")->ToString(), "0");

    // Emptied so that the check at the end proves that the dummy passes nothing on.
    journal.clear();
    OrvAnalyticsDummy dummy;
    OrvAnalytics client("offline", dummy);
    client.EnableLog(true);
    client.Init("key", "user");
    client.SendEvent("lost");
    EXPECT_TRUE(WasLogged("ORVANALYTICS Native library version: 1.8.3"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PlatformTest, TheProcessHasOneWatchdogHoweverManyCheckersStart)
{
    // The checker is a temporary, yet the watchdog it started lives on after it.
    AnrChecker().StartChecking();
    // The watchdog already runs, so this interval has no effect and the settings read below are
    // still those of the first checker.
    AnrChecker({.CheckInterval = 1}).StartChecking();
    const device::Watchdog::Settings settings = AnrChecker::Running()->GetSettings();
    EXPECT_EQ(std::tie(settings.checkIntervalMs, settings.checkTimeoutMs, settings.healthCheckTimeoutMs,
                       settings.isVerbose, settings.useAutoKilling),
              std::tuple(1500, 2000, 800, false, true));

    // A checker that never started anything can stop the watchdog, as they all share it.
    AnrChecker().StopChecking();
    EXPECT_EQ(AnrChecker::Running(), nullptr);
}

TEST_F(PlatformTest, TheWebViewShowsOnePageAtATimeAndStaysUpWhenALoadFails)
{
    Start();
    Halvoren::WebPresenter()->Show("https://marovane.example/lost");
    Step(2);
    EXPECT_TRUE(WasLogged("URL 'https://marovane.example/lost' load failed with status '404'"));
    // The failed page still occupies the view, so this call is refused and logged rather than
    // queued.
    Halvoren::WebPresenter()->Show("https://marovane.example/terms");
    Step(2);
    EXPECT_TRUE(WasLogged("Can't open url 'https://marovane.example/terms', cause web view already displayed!"));
    EXPECT_TRUE(IsVisible("Page not available"));

    Tap("CLOSE");
    EXPECT_FALSE(CanTap("CLOSE"));
    // Closing the view frees it, and the address refused before now loads.
    Halvoren::WebPresenter()->Show("https://marovane.example/terms");
    Step(2);
    EXPECT_TRUE(IsVisible("Terms of Use"));
}

TEST_F(PlatformTest, WithoutTheInAppPresenterALinkGoesToTheBrowser)
{
    // Must be set before Create(), which brings up the window with the link.
    Settings().CoreSettings.UseInAppWebPresenter = false;
    Create();
    Tap("Privacy Policy");
    EXPECT_EQ(Names("Links", "open"), Texts{"https://marovane.example/privacy"});
    // No CLOSE button means that the in-app view stayed shut.
    EXPECT_FALSE(CanTap("CLOSE"));
}

} // namespace
} // namespace sdk
