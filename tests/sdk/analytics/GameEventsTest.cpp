/*
 * Calls the reporting functions of CommonEvents on a running SDK and checks which vendor receives
 * what, under which name and with which parameters. A test adjusts settings or stored preferences,
 * starts the SDK, makes its reports and then reads back the recorded vendor calls, the log and the
 * preferences through the SdkTest base. Settings are changed before Start(), since the start-up
 * depends on them. Errors that a test provokes on purpose are claimed with TakeError. Heartbeats
 * depend on elapsed time, so their test steps time forward between the calls.
 */
#include "../SdkTest.h"
#include "device/AppLifeCycle.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/platform/AppState.h"

namespace sdk {
namespace {

using device::AppLifeCycle;
using engine::Input;
using test::Texts;

class GameEventsTest : public test::SdkTest {
protected:
    /// Steps up to the next heartbeat, and answers its parameters.
    Json NextHeartbeat()
    {
        // An emptied journal makes LastEvent find a heartbeat sent from here on, not an older one.
        // The limit of 31 lies just above the 30 that tt and tnt add up to in the heartbeats
        // expected below.
        journal.clear();
        EXPECT_TRUE(StepUntil([this] { return !LastEvent("OrvAnalytics", "heartbeat").IsNull(); }, 31));
        return LastEvent("OrvAnalytics", "heartbeat");
    }
};

TEST_F(GameEventsTest, TwoVendorsTakeEveryLevelEvent)
{
    Start();
    CommonEvents::NotifyLevelStart(7, "seven", {{"skin", "Snake 1"}});
    // A blank id falls back to the level number, so this one is expected as "7".
    CommonEvents::NotifyLevelCompleted(7, " ", false);
    CommonEvents::NotifyLevelContinue(7, "7");
    // The extra level_number clashes with the one the call sets itself: 7 stays, 99 is dropped,
    // stars still goes through, and both vendors log an error.
    CommonEvents::NotifyLevelCompleted(7, "7", true, {{"level_number", 99}, {"stars", 2.5f}});

    for (const std::string vendor : {"AppMetrica", "OrvAnalytics"})
        EXPECT_EQ(Events(vendor, "game_"),
                  (Texts{R"(game_start_level {"level_number":7,"level_id":"seven","skin":"Snake 1"})",
                         R"(game_fail_level {"level_number":7,"level_id":"7"})",
                         R"(game_continue_level {"level_number":7,"level_id":"7"})",
                         R"(game_complete_level {"level_number":7,"level_id":"7","stars":2.5})"}));
    EXPECT_TRUE(TakeError("AppMetricaAnalyticsGame already contain key level_number"));
    EXPECT_TRUE(TakeError("OrvAnalyticsGame already contain key level_number"));
    // AppMetrica must be flushed once per event, counted here from the start of the run.
    EXPECT_EQ(Calls("AppMetrica", "flush").size(), Calls("AppMetrica", "event").size());
}

TEST_F(GameEventsTest, MilestonesAreEveryFifthWinUpToTwentyAboveTheLastOne)
{
    Start();
    // Level 4 is no multiple of five and the first 5 is lost, so the first milestone is the won 5.
    // Its repeat sends nothing, 10 does. Winning 5 again is silent but lowers the level to beat,
    // and so the next 10 is sent a second time.
    const std::pair<int, bool> results[] = {{4, true}, {5, false}, {5, true},  {5, true},  {10, true},
                                            {5, true}, {10, true}, {20, true}, {25, true}, {26, false}};
    for (const auto& [level, isWon] : results) {
        CommonEvents::NotifyLevelStart(level, "");
        CommonEvents::NotifyLevelCompleted(level, "", isWon);
    }
    for (const std::string vendor : {"Firebase", "AppsFlyer"})
        EXPECT_EQ(Events(vendor), (Texts{"af_level_achieved5 {}", "af_level_achieved10 {}", "af_level_achieved10 {}",
                                         "af_level_achieved20 {}"}));
    // 25 lies above the limit of twenty and sends nothing, yet it is stored. The lost 26 leaves
    // the value alone.
    EXPECT_EQ(engine::Preferences::GetInt("CurrentNotifiedLevelCompleteKey"), 25);
}

TEST_F(GameEventsTest, TheLegacySystemRepeatsAMilestone)
{
    Settings().AnalyticsSettings.UseLegacyEventSystem = true;
    // 12 is above level 5, so outside the legacy system this win would not count as a milestone.
    engine::Preferences::SetInt("CurrentNotifiedLevelCompleteKey", 12);
    Start();
    CommonEvents::NotifyLevelCompleted(5, "5", true);
    EXPECT_EQ(Names("Firebase", "event"), Texts{"af_level_achieved5"});
}

TEST_F(GameEventsTest, ScreensGoToThePublisherAlone)
{
    Start();
    // The screen name in the extras loses against the first argument, while coins passes through.
    // Leaving out the level on a win screen brings the warning checked at the end.
    CommonEvents::SendScreenShow("win", {}, {{"screen", "ignored"}, {"coins", 5}});
    CommonEvents::SendScreenAction("shop", ScreenActionPresets::Claim, 3, {{"level_number", 99}});

    // No vendor is named, so an event sent to a second vendor would show up as an extra entry.
    EXPECT_EQ(Events({}, "screen_"), (Texts{R"(screen_show {"screen":"win","coins":5})",
                                            R"(screen_action {"screen":"shop","action":"claim","level_number":3})"}));
    EXPECT_TRUE(WasLogged("Halvoren:W: SendScreenShow: Please pass level argument for win screen!"));
}

TEST_F(GameEventsTest, WithoutAnalyticsReportsDoNothing)
{
    Settings().CoreSettings.IsAnalyticsEnabled = false;
    Start();
    CommonEvents::NotifyLevelStart(5, "5");
    CommonEvents::NotifyLevelContinue(5, "5");
    CommonEvents::NotifyLevelCompleted(5, "5", true);
    CommonEvents::SendScreenShow("win");
    CommonEvents::SendScreenAction("win", "close");
    CommonEvents::AddCurrencyIncome("coins", 1);
    CommonEvents::AddCurrencyExpense("coins", 1);
    CommonEvents::SetGameSpecificAction("jump");

    EXPECT_EQ(Names({}, "event"), Texts());
    // With analytics off the remote config fetch fails too, and that error has to be claimed.
    EXPECT_TRUE(TakeError("Fetching failed"));
}

TEST_F(GameEventsTest, AHeartbeatSumsUpItsIntervalAndTheNextBeginsAfresh)
{
    // The getter's 12.346 appears in both heartbeats rounded to two decimals, 12.35. A name takes
    // one getter; a second one throws.
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 12.346f; });
    EXPECT_THROW(CommonEvents::AddCurrentCurrencyValue("coins", [] { return 0.0f; }), std::invalid_argument);
    Start();
    // Discards the first heartbeat, so that the interval measured next holds nothing of the
    // start-up.
    NextHeartbeat();

    // Zero and negative income add nothing: 1.5 + 2 = 3.5.
    for (const float income : {1.5f, 0.0f, -5.0f, 2.0f})
        CommonEvents::AddCurrencyIncome("coins", income);
    CommonEvents::AddCurrencyExpense("gems", 4);
    CommonEvents::AddCurrencyExpense(" ", 4);
    // A count of 0 still counts as one action: 1 + 2 gives the 3 in va.
    CommonEvents::SetGameSpecificAction("bite", 0);
    CommonEvents::SetGameSpecificAction("bite", 2);

    // 0.3 of the screen's width and 0.4 of its height, with the finger down for 2 seconds.
    Input::Press({0, 0});
    Step();
    // 162 / 540 = 0.3 and 384 / 960 = 0.4, and the straight line over both is sqrt(0.09 + 0.16) =
    // 0.5, the expected d.
    Input::Move({162, 384});
    StepSeconds(2);
    Input::Release();
    Step();
    AppLifeCycle::EnterBackground();
    // The 100 spent away becomes tog and is added to the touched and untouched time in ta: 2 + 28
    // + 100 = 130.
    AppLifeCycle::EnterForeground(100);

    EXPECT_EQ(NextHeartbeat().Dump(),
              R"({"d":0.5,"tt":2,"tnt":28,"tog":100,"ta":130,"tc":1,"so":"Portrait","bl":0.85,"bs":"Discharging",)"
              R"("vc":{"coins":12.35},"vg":{"coins":3.5},"vs":{"gems":4},"va":{"bite":3}})");
    // Stopping game time must not stop the heartbeat: tnt still reaches 30. The emptied sums vg,
    // vs and va are left out altogether, while the currency getter is asked again.
    engine::Time::SetScale(0);
    EXPECT_EQ(NextHeartbeat().Dump(),
              R"({"d":0,"tt":0,"tnt":30,"tog":0,"ta":30,"tc":0,"so":"Portrait","bl":0.85,"bs":"Discharging",)"
              R"("vc":{"coins":12.35}})");
}

TEST_F(GameEventsTest, TheTimeAwayIsSentOnlyAfterATripToTheBackground)
{
    Start();
    // Nothing went to the background before this, so no time away may be sent.
    AppState::OnForeground.Raise();
    AppLifeCycle::EnterBackground();
    AppLifeCycle::EnterForeground(12.5);
    Step();
    // The 12.5 has been reported by now, and a further raise must not send it again.
    AppState::OnForeground.Raise();

    EXPECT_EQ(Events({}, "app_fg"), Texts{R"(app_fg {"time_in_bg":12.5})"});
}

} // namespace
} // namespace sdk
