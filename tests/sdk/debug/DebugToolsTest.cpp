/*
 * Drives the debug widget and its panel with simulated input, then reads the outcome from the
 * canvas, the settings, the preferences and the recorded vendor calls. Apart from the first test,
 * each test goes through StartWithTools, which leaves a fresh widget in _widget, and then through
 * OpenTab, which taps that widget and picks a tab. Stored values, device conditions and keys that
 * must be there from the start are set before StartWithTools. Settings that the cards display are
 * changed after it, while the Settings tab is not open.
 */
#include "../SdkTest.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "engine/window/PictureClock.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/core/BuildKind.h"
#include "sdk/debug/DebugScreens.h"
#include "sdk/debug/HalvorenDebug.h"
#include "sdk/debug/HalvorenDebugPanel.h"
#include "sdk/debug/SettingsDebugInfo.h"
#include "vendors/stand_ins/MediationStandIn.h"

namespace sdk {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Preferences;
using engine::Vector2;
using test::Texts;

/// Brings up the tools that a development build has, whichever kind this build is.
class DebugToolsTest : public test::SdkTest {
protected:
    void StartWithTools()
    {
        // A development build brings the tools itself, so installing them here as well would do it
        // twice. The installer runs before Start so that its services are in the locator when the
        // SDK comes up.
        if (!IsDevelopmentBuild())
            DebugInstaller(/*isDebug=*/true).Install(Halvoren::GetServiceLocator());
        Start();
        ReplaceWidget();
    }

    /// As a new run would.
    void ReplaceWidget()
    {
        GameObject& sdk = Halvoren::Instance()->Host();
        // The old widget goes together with its parent, and immediately, so that two widgets never
        // sit under the SDK's host at once. What the new one knows of the old one comes from the
        // preferences, which is how the drag test checks that a position was stored.
        if (auto* old = sdk.GetComponentInChildren<DebugWidget>())
            old->Host().Parent()->DestroyImmediate();
        _widget = engine::Template(DEBUG_WIDGET_TEMPLATE).Instantiate(&sdk).GetComponentInChildren<DebugWidget>();
        Step(2);
    }

    // Doubles as the pointer position for Input::Press. It needs the widget that ReplaceWidget
    // sets, so StartWithTools has to come first.
    Vector2 WidgetPosition() const { return _widget->Host().Position(); }

    void OpenTab(const std::string& tab)
    {
        // A press and release with no move between them counts as a tap, while a move would make
        // it a drag and leave the panel closed. The steps give the panel time to open before the
        // tab is tapped.
        Input::Press(WidgetPosition());
        Input::Release();
        Step(3);
        Tap(tab);
    }

    /// The rows of the settings' cards, scrolled out of sight or not: "Card/label=value".
    static Texts SettingsRows()
    {
        Texts rows;
        // The close button serves as the way into the panel: the cards are searched for under its
        // parent. The panel must therefore be open, as value() throws when no such button is
        // found.
        GameObject& panel = engine::CanvasProbe::FindTappable("DebugClose").value().control->Host();
        for (const AbstractDebugSettingsPanel* card :
             panel.Parent()->GetComponentsInChildren<AbstractDebugSettingsPanel>()) {
            const std::string title = card->Host().Child(0).RequireComponent<engine::Text>().GetText();
            // Child 0 of a card is its title, so the rows start at 1. Children with fewer than two
            // children of their own carry no label and value pair and are skipped.
            for (int i = 1; i < card->Host().ChildCount(); ++i) {
                GameObject& row = card->Host().Child(i);
                if (row.ChildCount() < 2)
                    continue;
                // A row's second child is either a text, taken as it reads, or a mark whose active
                // state stands for on or off. A card "Firebase" with an inactive mark in the row
                // "Crashlytics" gives "Firebase/Crashlytics=off".
                const auto* value = row.Child(1).GetComponent<engine::Text>();
                rows.push_back(title + "/" + row.Name() + "=" +
                               (value                         ? value->GetText()
                                : row.Child(1).IsActiveSelf() ? "on"
                                                              : "off"));
            }
        }
        return rows;
    }

private:
    // Set by ReplaceWidget, and replaced each time that runs.
    engine::Ref<DebugWidget> _widget;
};

TEST_F(DebugToolsTest, OnlyADevelopmentBuildHasThem)
{
    // StartWithTools is avoided here because it would install the tools in any build. Both
    // expectations compare with IsDevelopmentBuild(), so the test is meaningful in either kind.
    Create();
    Step();
    EXPECT_EQ(Halvoren::Instance()->Host().GetComponentInChildren<DebugWidget>() != nullptr, IsDevelopmentBuild());
    EXPECT_EQ(!HalvorenDebug::Log().empty(), IsDevelopmentBuild());
}

TEST_F(DebugToolsTest, ADragMovesTheWidgetForGoodAndOnlyATapOpensThePanel)
{
    StartWithTools();
    Input::Press(WidgetPosition());
    Input::Move({400, 300});
    Input::Release();
    Step(4);
    EXPECT_FALSE(CanTap("DebugClose"));
    // The new widget has had no drag of its own, so it can only be near (400, 300) if the position
    // outlived the old one.
    ReplaceWidget();
    EXPECT_LT(glm::distance(WidgetPosition(), {400, 300}), 1);

    OpenTab("Tools");
    EXPECT_TRUE(IsVisible("Halvoren SDK\n1.19.124"));
    // The banner button belongs to the Ads tab, so it must be out of reach while Tools is open.
    EXPECT_FALSE(CanTap("Show banner"));
    Tap("DebugClose");
    EXPECT_FALSE(CanTap("DebugClose"));
}

TEST_F(DebugToolsTest, TheWidgetShowsTheDisplaysFrameRateAndNotTheSimulations)
{
    StartWithTools();
    EXPECT_TRUE(IsVisible("60"));
    engine::PictureClock::NotePicture(5);
    // Two pictures 1/37.5 s apart make a rate of 37.5, of which the label must show 37. The steps
    // that follow only let the widget refresh; they must not pull the number back to 60.
    engine::PictureClock::NotePicture(5 + 1 / 37.5);
    StepSeconds(1.1);
    EXPECT_TRUE(IsVisible("37"));
}

TEST_F(DebugToolsTest, AWidgetStoredOnATallerScreenComesBackWithinReach)
{
    Preferences::SetFloat(DebugWidget::POSITION_X, 500);
    Preferences::SetFloat(DebugWidget::POSITION_Y, 1250);
    StartWithTools();
    // The check lies in OpenTab itself: its press has to land on the widget at the position it
    // came back with, or the Tools tab never appears.
    OpenTab("Tools");
}

TEST_F(DebugToolsTest, TheAdButtonsShowEachKindUnderTheLevelsPlacement)
{
    // The level ends up in the placement name, so 7 must give "debug_panel_7" below.
    Preferences::SetInt("Halvoren.Level", 7);
    StartWithTools();
    StepSeconds(3);
    OpenTab("Ads");
    for (const char* button : {"Show interstitial", "Show rewarded"}) {
        Tap(button);
        Tap("AdClose");
        // Only tapped if closing the ad leaves this button on screen, so that one loop serves both
        // ad kinds.
        if (engine::CanvasProbe::FindTappable("AdGiveUp"))
            Tap("AdGiveUp");
        StepSeconds(2);
    }
    const auto shows = Calls("AppLovin", "show");
    // An ASSERT, because the lines below index two entries and must not run with fewer.
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].data, Parse(R"({"format":"Interstitial","placement":"debug_panel_7"})"));
    EXPECT_EQ(shows[1].data, Parse(R"({"format":"Rewarded","placement":"debug_panel_7"})"));

    Tap("Show banner");
    EXPECT_TRUE(StepUntil(vendors::IsBannerShowing, 2));
    Tap("Hide banner");
    EXPECT_FALSE(vendors::IsBannerShowing());
    Tap("Validate integration");
    EXPECT_EQ(Calls("AppLovin", "show_mediation_debugger").size(), 1u);
}

TEST_F(DebugToolsTest, TheAvailabilityLabelsFollowTheAdsUnlessSwitchedOff)
{
    const auto unavailable = [] { return std::ranges::count(engine::CanvasProbe::VisibleTexts(), "not available"); };
    Device("ad_fill", false);
    StartWithTools();
    OpenTab("Ads");
    // Kept as a baseline, so that the later check does not depend on how many labels the tab has
    // beyond the two required.
    const auto atFirst = unavailable();
    EXPECT_GE(atFirst, 2);

    // The choice outlives the panel.
    Tap("AutoUpdate");
    Tap("DebugClose");
    OpenTab("Ads");
    // Ads become available only after updating was switched off and the panel reopened. An
    // unchanged count after 20 seconds shows that the choice held; switching updates on again must
    // then clear the labels.
    Device("ad_fill", true);
    StepSeconds(20);
    EXPECT_EQ(unavailable(), atFirst);
    Tap("AutoUpdate");
    EXPECT_EQ(unavailable(), 0);
}

TEST_F(DebugToolsTest, TheConsoleHoldsTheNewest5000Characters)
{
    StartWithTools();
    OpenTab("Log");
    // 60 lines of 99 characters come to 5940 even without line breaks, which is past the limit of
    // 5000. The two short lines logged afterwards must survive the cut and stand first, newest on
    // top.
    for (int i = 0; i < 60; ++i)
        engine::Log::Info(std::string(99, 'x'));
    engine::Log::Info("older");
    engine::Log::Info("newer");
    EXPECT_EQ(HalvorenDebug::Log().size(), 5000u);
    EXPECT_TRUE(IsVisible("newer\nolder\nxxx"));

    Tap("Clear");
    EXPECT_FALSE(IsVisible("newer"));
}

TEST_F(DebugToolsTest, TheLogLevelButtonGoesRound)
{
    StartWithTools();
    OpenTab("Settings");
    // Four taps make a full circle: the last one wraps from None to Info. Each stop is checked
    // both in the settings and on the button's label.
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Error, LogLevel::None, LogLevel::Info}) {
        Tap("NextLogLevel");
        EXPECT_EQ(Settings().LoggingSettings.CurrentLogLevel(), level);
        EXPECT_TRUE(IsVisible(engine::NameOf(level)));
    }
    EXPECT_TRUE(WasLogged("Overriding LogLevel. For fully applying please restart the app."));
}

TEST_F(DebugToolsTest, TheCardsShowTheSettingsAndLeaveOutWhatIsOff)
{
    StartWithTools();
    // Changed before the tab opens, so the cards must show the current values. An empty key reads
    // "missing" and a filled one just "set", never the key itself.
    Settings().AppMetricaSettings.ApiKey.clear();
    Settings().AdvertisingSettings.SupportedAdModules = AdType::Banner;
    OpenTab("Settings");
    for (const char* row : {"AppMetrica/API key=missing", "OrvAnalytics/API key=set", "OrvAnalytics/Server=EU1",
                            "Firebase/Crashlytics=off", "Firebase/Remote configuration=on", "Advertising/Banner=on",
                            "Advertising/Interstitial=off", "AppLovin/RewardedVideo=rewarded-default",
                            "AppLovin/StandInNetwork=android_1.0.0", "Amazon/Plugin version=1.9.0",
                            "Consent manager/Form is available=off"})
        EXPECT_EQ(std::ranges::count(SettingsRows(), row), 1) << row;

    Tap("Ads");
    // The switches are changed while the Ads tab is showing, and coming back to Settings must
    // reflect them.
    Settings().CoreSettings.IsPrivacyPolicyEnabled = false;
    Settings().AnalyticsSettings.IsOrvAnalyticsEnabled = false;
    Settings().AnalyticsSettings.IsFirebaseEnabled = false;
    Settings().AdvertisingSettings.IsAppLovinEnabled = false;
    Tap("Settings");
    for (const std::string& row : SettingsRows())
        for (const char* gone :
             {"Privacy/Android link", "Consent manager/", "OrvAnalytics/", "Firebase/", "Advertising/Banner"})
            EXPECT_FALSE(row.starts_with(gone)) << row;
}

TEST_F(DebugToolsTest, TheToolsEraseTheSaveAndCrash)
{
    StartWithTools();
    OpenTab("Tools");
    // In this style the child process runs the test again from its beginning up to the death
    // statement, instead of carrying on from a fork of a process that may have threads. The crash
    // happens in the child, so here the panel is still open for the next tap.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Tap("Crash now"), "HalvorenSDK Test Crash");

    Tap("Erase the save and quit");
    EXPECT_EQ(Preferences::All().Dump(), "{}");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(DebugToolsTest, KeysNeverReachTheLogTheJournalTheSaveOrTheScreen)
{
    constexpr std::string_view SECRET = "hush-hush";
    // Qualified because the fixture's Settings() function hides the type of the same name.
    sdk::Settings& settings = Settings();
    for (std::string* key :
         {&settings.AppMetricaSettings.ApiKey, &settings.AppsFlyerSettings.AndroidDevKey,
          &settings.AppsFlyerSettings.IosDevKey, &settings.OrvAnalyticsSettings.AndroidApiKey,
          &settings.OrvAnalyticsSettings.IosApiKey, &settings.FacebookSDKSettings.ClientToken,
          &settings.GameAnalyticsSettings.AndroidGameKey, &settings.GameAnalyticsSettings.AndroidSecretKey,
          &settings.GameAnalyticsSettings.IosGameKey, &settings.GameAnalyticsSettings.IosSecretKey,
          &settings.IronSourceSettings.AndroidAppKey, &settings.IronSourceSettings.IosAppKey,
          &settings.AppLovinSdkSettings.SdkKey})
        *key = SECRET;
    // The keys are in place before the start, so whatever the SDK passes on or logs while starting
    // would already carry the marker.
    StartWithTools();
    CommonEvents::NotifyLevelCompleted(5, "5", true);
    StepSeconds(31);
    OpenTab("Ads");
    Tap("Show rewarded");
    Tap("AdClose");
    Tap("AdGiveUp");
    Tap("Validate integration");

    Texts written = LogLines();
    // Settings comes last because SettingsRows, called after the loop, reads the cards of the open
    // panel, including those scrolled out of sight that VisibleTexts would miss.
    for (const char* tab : {"Ads", "Log", "Tools", "Settings"}) {
        Tap(tab);
        std::ranges::copy(engine::CanvasProbe::VisibleTexts(), std::back_inserter(written));
    }
    std::ranges::copy(SettingsRows(), std::back_inserter(written));
    for (const auto& entry : journal)
        written.push_back(entry.ToJson().Dump());
    written.push_back(Preferences::All().Dump());

    // Guards against an empty success: finding no key proves little unless the detailed log lines
    // were being written.
    ASSERT_TRUE(WasLogged("ORVANALYTICS Native library version")) << "the log is not at its most talkative";
    for (const std::string& text : written)
        EXPECT_EQ(text.find(SECRET), std::string::npos) << text;
}

} // namespace
} // namespace sdk
