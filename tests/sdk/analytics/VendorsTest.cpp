/*
 * Checks what the vendor adapters make of the data they are given: how values are converted, when
 * install attribution is forwarded, and how ad reports are spaced, counted and spread over the
 * vendors. Plain events go straight to the vendors found in the service locator. Attribution is
 * fed to the AppsFlyer listener, and ad reports go through IAnalyticsAdsService. Results are read
 * from the shared journal, which the tests clear after start-up so that start-up events do not mix
 * with their own.
 */
#include "../SdkTest.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/appsflyer/AppsFlyerListener.h"
#include "sdk/analytics/orv/OrvAnalytics.h"

namespace sdk {
namespace {

using engine::Preferences;
using test::Texts;

class VendorsTest : public test::SdkTest {
protected:
    /// Starts the SDK with a mediation that loads nothing, so that every ad report is the test's own.
    IAnalyticsAdsService& StartWithoutAds()
    {
        // Must be set before Start(). Being offline makes the remote config fetch fail as well,
        // which is why that error is claimed below.
        Device("online", false);
        Start();
        TakeError("Fetching failed");
        journal.clear();
        return *Resolve<IAnalyticsAdsService>();
    }

    // The result type is left at its default, which the needed report writes as ad_in_cache 1.
    // Tests fill in revenue and format where they matter.
    static AbstractAdActionParams Ad(AdType type)
    {
        return {.MediationName = "AppLovin",
                .AdType = type,
                .AdNetworkName = "Net",
                .Placement = "win",
                .CreativeId = "c1"};
    }
};

TEST_F(VendorsTest, EachVendorGetsValuesInItsOwnWayAndNoneABlankName)
{
    Start();
    journal.clear();
    // The long is 2 to the power of 40, 1099511627776, which a conversion through 32 bits would
    // cut off.
    const Parameters values{{"int", 1},      {"long", std::int64_t{1} << 40},
                            {"float", 0.5f}, {"double", 0.5},
                            {"bool", true},  {"null", nullptr}};
    for (IAnalytics* vendor : Halvoren::GetServiceLocator().ResolveMany<IAnalytics>()) {
        vendor->SendEvent("probe", values);
        // A blank name must be dropped: the lists below hold one event per vendor.
        vendor->SendEvent(" ", values);
    }

    const std::string json = R"({"int":1,"long":1099511627776,"float":0.5,"double":0.5,"bool":true,"null":null})";
    EXPECT_EQ(Events("AppMetrica"), Texts{"probe " + json});
    EXPECT_EQ(Events("OrvAnalytics"), Texts{"probe " + json});
    // Firebase gets whole numbers and doubles as numbers, but a float, a bool and null as text,
    // null being the empty string.
    EXPECT_EQ(Events("Firebase"),
              Texts{R"(probe {"int":1,"long":1099511627776,"float":"0.5","double":0.5,"bool":"True","null":""})"});
    // AppsFlyer gets text for every kind, the whole numbers included.
    EXPECT_EQ(
        Events("AppsFlyer"),
        Texts{R"(probe {"int":"1","long":"1099511627776","float":"0.5","double":"0.5","bool":"True","null":""})"});
    // These two are among the resolved vendors but refuse the call with an error instead of
    // sending.
    EXPECT_TRUE(TakeError("Facebook Analytics event sending not supported"));
    EXPECT_TRUE(TakeError("GameAnalytics event sending not supported"));
}

TEST_F(VendorsTest, ThePublishersClientLogsOnlyWhileItsLogIsOn)
{
    // Clients are kept by name, so asking again for the same name gives the same object and
    // another name a different one.
    OrvAnalytics& client = OrvAnalytics::GetInstance("");
    EXPECT_EQ(&client, &OrvAnalytics::Instance());
    EXPECT_NE(&client, &OrvAnalytics::GetInstance("other"));
    client.EnableLog(false);
    // Earlier log lines are skipped by count, which leaves those written after the log is turned
    // on.
    const auto earlierLines = std::ssize(LogLines());

    // Turning the log on writes no line itself. Turning it off writes a last one, and y after it
    // leaves no trace.
    client.EnableLog(true);
    client.SendEvent("x", {});
    client.EnableLog(false);
    client.SendEvent("y", {});
    EXPECT_EQ(Texts(LogLines().begin() + earlierLines, LogLines().end()),
              (Texts{"ORVANALYTICS sendEvent x with properties {}", "ORVANALYTICS: EnableLog False"}));
}

TEST_F(VendorsTest, AttributionThatArrivesBeforeTheVendorsHaveStartedIsHeldForThem)
{
    // Create() leaves the privacy window open, so the vendors are not started while the
    // attribution data comes in.
    Create();
    StepSeconds(5);
    ASSERT_TRUE(Preferences::HasKey("AppsFlyer.HasLaunched")) << "the data has not come yet";
    // The hash goes with forwarding, not with arrival, so it must be missing while the data is
    // held.
    EXPECT_FALSE(Preferences::HasKey(AppsFlyerListener::ConversionHashKey));

    Tap("Continue");
    ASSERT_TRUE(WaitForSdk());
    EXPECT_EQ(
        Events({}, "conversion_info"),
        Texts{
            R"(conversion_info {"_service":"AppsFlyer","af_message":"organic install","af_status":"Organic","is_first_launch":true})"});
    EXPECT_TRUE(Preferences::HasKey(AppsFlyerListener::ConversionHashKey));
}

TEST_F(VendorsTest, AttributionIsForwardedOnlyWhenItHasChanged)
{
    Start();
    journal.clear();
    // Key case is ignored: source overwrites the value of Source but keeps the first spelling, and
    // the advertising ids are removed. The second text differs only in order, id and
    // is_first_launch, none of which enter the hash, so it counts as unchanged. The third is empty
    // once its id is gone. The next two yield nothing to send, and the last cannot be parsed.
    for (const char* json : {R"({"Source":"a","IDFA":"1","is_first_launch":true,"cost":2,"source":"é😀"})",
                             R"({"cost":2,"Source":"é😀","advertising_id":"2","is_first_launch":false})",
                             R"({"idfa":"3"})", "[1]", " ", "{broken"})
        Resolve<AppsFlyerListener>()->OnConversionDataSuccess(json);

    EXPECT_EQ(Events({}, "conversion_info"),
              Texts{R"(conversion_info {"_service":"AppsFlyer","cost":2,"is_first_launch":true,"Source":"é😀"})"});
    EXPECT_TRUE(TakeError("Error while parsing AppsFlyer conversion! Conversion: {broken; Exception: "));
    // The hash of "[cost, 2][Source, é😀]": installations have such hashes stored.
    EXPECT_EQ(Preferences::GetInt(AppsFlyerListener::ConversionHashKey), 1682203712);
}

TEST_F(VendorsTest, ANeededAdIsReportedAgainOnlyAfterAWhileAChangeOrALevelEvent)
{
    IAnalyticsAdsService& ads = StartWithoutAds();
    AbstractAdActionParams interstitial = Ad(AdType::Interstitial), rewarded = Ad(AdType::RewardedVideo);
    // The ads are captured by reference, so later changes to their placement or result show in the
    // next call. Clearing the journal first limits the answer to this round.
    const auto reported = [&] {
        journal.clear();
        ads.SendAdNeeded(interstitial);
        ads.SendAdNeeded(rewarded);
        return Names("AppMetrica", "event", "ad_");
    };
    const Texts both{"ad_inter_needed", "ad_reward_needed"};
    EXPECT_EQ(reported(), both);
    // Traced from the first report at 0: at 15 both are silent, at 16 the interstitial is due
    // again, and at 61 it is 45 past its last report while the rewarded ad is 61 past its own, so
    // both go out.
    engine::Clock::Advance(15);
    EXPECT_EQ(reported(), Texts());
    engine::Clock::Advance(1);
    EXPECT_EQ(reported(), Texts{"ad_inter_needed"});
    engine::Clock::Advance(45);
    EXPECT_EQ(reported(), both);

    // A screen event does not open the way for a new report, a level event does.
    CommonEvents::SendScreenShow("shop");
    EXPECT_EQ(reported(), Texts());
    CommonEvents::NotifyLevelStart(1, "1");
    EXPECT_EQ(reported(), both);

    // No time passes here, so the changed placement and the changed result alone cause the two
    // reports. The result also turns ad_in_cache to 0.
    interstitial.Placement = "lose";
    rewarded.ActionResultType = AdActionResultType::NotAvailable;
    reported();
    EXPECT_EQ(Events("OrvAnalytics"),
              (Texts{R"(ad_inter_needed {"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"lose"})",
                     R"(ad_reward_needed {"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"win"})"}));
}

TEST_F(VendorsTest, WatchedAdsAreCountedAcrossRunsAndEveryFifthIsAMilestone)
{
    // A count from an earlier run: 15 more interstitials take it from 6 to 20, while the rewarded
    // ads run from 1 to 15.
    Preferences::SetInt("Halvoren.InterstitialVideoCount", 5);
    IAnalyticsAdsService& ads = StartWithoutAds();
    for (const AdType type : {AdType::Interstitial, AdType::RewardedVideo})
        for (int i = 0; i < 15; ++i)
            ads.SendAdFullyWatched(Ad(type));

    // Milestones have an upper end. Reaching 20 interstitials or 15 rewarded ads sends nothing,
    // though both totals are stored.
    for (const std::string vendor : {"Firebase", "AppsFlyer"})
        EXPECT_EQ(Names(vendor, "event"),
                  (Texts{"af_ad_interstitial10", "af_ad_interstitial15", "af_ad_reward5", "af_ad_reward10"}));
    EXPECT_EQ(Preferences::GetInt("Halvoren.InterstitialVideoCount"), 20);
    EXPECT_EQ(Preferences::GetInt("Halvoren.RewardedVideoCount"), 15);
}

TEST_F(VendorsTest, AnImpressionsRevenueReachesFourVendors)
{
    IAnalyticsAdsService& ads = StartWithoutAds();
    AbstractAdActionParams ad = Ad(AdType::RewardedVideo);
    ad.AdFormatName = "Rewarded";
    ad.Revenue = 0.25;
    // The ad's own creative id, c1, must win over the one in the impression parameters.
    ad.ImpressionParameters = {{"creative_id", "replaced"}, {"revenue", 0.25}};
    ads.SendAdImpressionReceived(ad);

    const std::string impression = R"(impression {"ad_platform":"AppLovin","ad_source":"Net","ad_unit_name":"video",)"
                                   R"("ad_format":"Rewarded","currency":"USD","value":0.25})";
    // Firebase gets the same parameters twice, under ad_impression and custom_ad_impression, so
    // the shared text begins after the prefix.
    EXPECT_EQ(Events("Firebase"), (Texts{"ad_" + impression, "custom_ad_" + impression}));
    // AppsFlyer has its own name for the mediation: AppLovin goes out as AppLovinMax.
    EXPECT_EQ(Calls("AppsFlyer", "ad_revenue").at(0).data,
              Parse(R"({"mediation":"AppLovinMax","revenue":0.25,"currency":"USD"})"));
    for (const std::string vendor : {"AppMetrica", "OrvAnalytics"})
        EXPECT_EQ(Events(vendor),
                  Texts{R"(ad_reward_ilrd {"med":"AppLovin","creative_id":"c1","revenue":0.25,"num":1})"});
}

} // namespace
} // namespace sdk
