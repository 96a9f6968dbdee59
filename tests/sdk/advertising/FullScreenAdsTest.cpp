/*
 * Follows interstitials and rewarded videos from the request to the close, and checks the
 * callback's result, the facade's events and the analytics funnel in their order. A typical test
 * loads the ads, shows one, lets time pass and taps the ad's own buttons, after which the next
 * load begins. StartLoaded empties the journal, so the tests that compare a funnel from its first
 * request call Start instead.
 */
#include "AdsTest.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"

namespace sdk {
namespace {

using engine::Preferences;
using test::Texts;
using FullScreenAdsTest = test::AdsTest;

TEST_F(FullScreenAdsTest, AnInterstitialsFunnelCountsItsRetriesAndThenItsNumber)
{
    Device("ad_fill", false);
    Settings().AdvertisingSettings.SupportedAdModules = AdType::Interstitial;
    Start();
    // The wait ends at the first failure, that of "interstitial-high", so the fill is back in time
    // for "interstitial-medium" to answer.
    ASSERT_TRUE(StepUntil([&] { return !Events({}, "ad_inter_response_error").empty(); }, 1));
    Device("ad_fill", true);
    StepSeconds(1);

    Ads::ShowInterstitialVideo("win", Result());
    Tap("AdAction");
    EXPECT_TRUE(Ads::IsVideoAdsShowing());
    EXPECT_FALSE(engine::Application::HasFocus());
    EXPECT_FALSE(CanTap("AdClose"));
    // The close button is not there at first; Tap waits until it is.
    Tap("AdClose");

    EXPECT_EQ(Heard(), (Texts{"loaded Interstitial", "try Interstitial", "opened Interstitial", "clicked Interstitial",
                              "closed Interstitial", "-> Success"}));
    // Both attempts belong to number 1 and differ in "retry". The number becomes 2 with the
    // request that follows the close.
    const Texts funnel{
        R"(ad_inter_request {"med":"AppLovin","num":1,"retry":0})",
        R"(ad_inter_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":3,"errtext":"No fill"})",
        R"(ad_inter_request {"med":"AppLovin","num":1,"retry":1})",
        R"(ad_inter_response {"med":"AppLovin","num":1,"retry":1,"ad_network":"StandInNetwork","creative_id":"glimmerwhip"})",
        R"(ad_inter_needed {"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"win"})",
        R"(ad_inter_try_show {"med":"AppLovin","num":1,"placement":"win","creative_id":"glimmerwhip"})",
        R"(ad_inter_show {"med":"AppLovin","num":1,"placement":"win","creative_id":"glimmerwhip"})",
        R"(ad_inter_ilrd {"med":"AppLovin","adUnitId":"interstitial-medium","adFormat":"Interstitial",)"
        R"("networkName":"StandInNetwork","placement":"win","revenue":0.008,"countryCode":"US",)"
        R"("networkPlacement":"network-interstitial-medium","num":1,"creative_id":"glimmerwhip"})",
        R"(ad_inter_click {"med":"AppLovin","num":1,"placement":"win","creative_id":"glimmerwhip"})",
        R"(ad_inter_close {"med":"AppLovin","num":1,"placement":"win","creative_id":"glimmerwhip"})",
        R"(ad_inter_request {"med":"AppLovin","num":2,"retry":0})"};
    EXPECT_EQ(Events("AppMetrica", "ad_"), funnel);
    EXPECT_EQ(Events("OrvAnalytics", "ad_"), funnel);
    // These are the failed load, the one that was shown, and the next ad's, which begins at the
    // top unit again.
    EXPECT_EQ(Names("AppLovin", "load"), (Texts{"interstitial-high", "interstitial-medium", "interstitial-high"}));
    EXPECT_EQ(Preferences::GetInt("Halvoren.InterstitialVideoCount"), 1);
    EXPECT_TRUE(engine::Application::HasFocus());
}

TEST_F(FullScreenAdsTest, AVideoWatchedToItsEndIsRewardedBeforeItCloses)
{
    Settings().AdvertisingSettings.SupportedAdModules = AdType::RewardedVideo;
    Start();
    StepSeconds(1);
    Ads::ShowRewardVideo("double", Result());
    // At 2.9 seconds there is neither a reward nor a close. The reward must then be heard before
    // the close that the tap brings.
    StepSeconds(2.9);
    EXPECT_EQ(Heard(), (Texts{"loaded RewardedVideo", "try RewardedVideo", "opened RewardedVideo"}));
    StepSeconds(0.2);
    Tap("AdClose");
    EXPECT_EQ(Heard(), (Texts{"rewarded", "closed RewardedVideo", "-> Success"}));

    EXPECT_EQ(Names("AppMetrica", "event", "ad_"),
              (Texts{"ad_reward_request", "ad_reward_response", "ad_reward_needed", "ad_reward_try_show",
                     "ad_reward_show", "ad_reward_ilrd", "ad_reward_full", "ad_reward_close", "ad_reward_request"}));
    EXPECT_EQ(LastEvent("AppMetrica", "ad_reward_full").Dump(),
              R"({"med":"AppLovin","num":1,"placement":"double","creative_id":"glimmerwhip"})");
    EXPECT_EQ(LastEvent("AppMetrica", "ad_reward_request")["num"], 2);
    EXPECT_EQ(Preferences::GetInt("Halvoren.RewardedVideoCount"), 1);
    EXPECT_EQ(Ads::RewardPlacement(), "double");
}

TEST_F(FullScreenAdsTest, AVideoClosedEarlyWaitsHalfARealSecondForALateReward)
{
    StartLoaded();
    // With game time stopped, the wait for a late reward can end only if it runs on real time.
    engine::Time::SetScale(0);
    // Giving up takes two taps. The opening is still the last thing heard, so the close is being
    // held back, and Heard leaves the list empty for the checks that follow.
    const auto closeEarly = [&] {
        Ads::ShowRewardVideo("double", Result());
        Tap("AdClose");
        Tap("AdGiveUp");
        EXPECT_EQ(Heard().back(), "opened RewardedVideo");
    };

    closeEarly();
    // Within the half second nothing is told and no next video is loaded.
    StepSeconds(0.4);
    EXPECT_EQ(Heard(), Texts());
    EXPECT_EQ(Names("AppLovin", "load"), Texts());
    StepSeconds(0.6);
    EXPECT_EQ(Heard(), (Texts{"closed RewardedVideo", "-> Skip", "loaded RewardedVideo"}));
    // A skipped video is not counted.
    EXPECT_FALSE(Preferences::HasKey("Halvoren.RewardedVideoCount"));

    closeEarly();
    // The reward is raised by hand inside the wait. It ends the wait at the next step, and the
    // result turns from "Skip" into "Success".
    vendors::Mediation().Callbacks(vendors::AdFormat::Rewarded).OnRewardReceived.Raise({});
    Step();
    EXPECT_EQ(Heard(), (Texts{"rewarded", "closed RewardedVideo", "-> Success"}));
}

TEST_F(FullScreenAdsTest, AnAdThatFailsToOpenIsNotClosedAndTheNextOneLoads)
{
    StartLoaded();
    Device("ad_display", false);
    Ads::ShowInterstitialVideo("win", Result());
    StepSeconds(1);

    // The callback hears the error before the facade's event, and there is neither an "opened" nor
    // a "closed".
    EXPECT_EQ(Heard(), (Texts{"try Interstitial", "-> Error", "failed Interstitial", "loaded Interstitial"}));
    EXPECT_EQ(LastEvent("AppMetrica", "ad_inter_show_error").Dump(),
              R"({"med":"AppLovin","num":1,"placement":"win","errcode":4,"errtext":"The ad could not be opened",)"
              R"("creative_id":"driftpuff"})");
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "win"));
}

TEST_F(FullScreenAdsTest, ARefusedShowIsToldToItsCallbackAlone)
{
    // Before the start even the callback stays silent, and the logged error is the only answer.
    Ads::ShowRewardVideo("before the module", Result());
    EXPECT_TRUE(TakeError("Advertising not initialised."));
    EXPECT_EQ(Heard(), Texts());
    StartLoaded();

    Device("online", false);
    Ads::ShowInterstitialVideo("offline", Result());
    Device("online", true);
    // No step runs between the request and this check, so the refusal is given inside the call,
    // without a "try".
    EXPECT_EQ(Heard(), Texts{"-> NoInternet"});

    Ads::LockAd(AdType::Interstitial, "busy");
    Ads::ShowInterstitialVideo("locked", Result());
    Ads::UnlockAd(AdType::Interstitial, "busy");
    EXPECT_EQ(Heard(), Texts{"-> NotAvailable"});
    // A refused request does not leave its placement behind, neither "offline" nor "locked".
    EXPECT_EQ(Ads::InterstitialPlacement(), "Unknown");

    Ads::ShowRewardVideo("first");
    Ads::ShowInterstitialVideo("second", Result());
    // The video has not opened yet, but it already keeps the interstitial out.
    EXPECT_EQ(Heard(), (Texts{"try RewardedVideo", "-> NotAvailable"}));
}

TEST_F(FullScreenAdsTest, TheCloseCallbackMayAskForTheNextAd)
{
    StartLoaded();
    // The video is requested from inside the interstitial's result. By then the interstitial must
    // no longer count as showing, or this request would be refused like the one in the test above.
    Ads::ShowInterstitialVideo("first", [&](AdActionResultType) { Ads::ShowRewardVideo("second", Result()); });
    Tap("AdClose");
    EXPECT_EQ(vendors::ShowingFullScreenAd(), vendors::AdFormat::Rewarded);
    // Closing the first ad must not give the focus back to the game while the second is open.
    EXPECT_FALSE(engine::Application::HasFocus());
    // Long enough for the video to reach its end; closed sooner, it would wait for a late reward
    // and could end as "Skip".
    StepSeconds(3);
    Tap("AdClose");
    EXPECT_EQ(Heard().back(), "-> Success");
}

} // namespace
} // namespace sdk
