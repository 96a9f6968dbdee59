/*
 * Checks how the mediation is started and how its units are loaded: the list of units, the consent
 * passed on, the pauses between failed passes and the bids asked for before a first load. The
 * tests prepare settings, assets or the device profile before they start the SDK, because the
 * units are chosen and the first loads begin there. Results are read mostly from the journal,
 * where the order of the loads shows the order of the units. BiddingTest runs one test over
 * several kinds of bidder, each carrying its own expectations.
 */
#include "AdsTest.h"
#include "engine/assets/Assets.h"
#include "engine/storage/Preferences.h"
#include "sdk/advertising/applovin/AdvertisementWaterfalls.h"

#include <filesystem>

namespace sdk {
namespace {

using engine::Time;
using test::Texts;

class MediationTest : public test::AdsTest {
protected:
    /// The units that the mediation was started with.
    std::string AdUnits() const { return Calls("AppLovin", "init").at(0).data["ad_units"].Dump(); }

    /// The whole real seconds from one load of `unit` to the next.
    long SecondsToNextLoadOf(std::string_view unit)
    {
        // The journal is cleared so that only a load still to come ends the wait; afterwards it
        // holds just what happened in between, which callers compare. The cast cuts the fraction
        // off, so 4.6 seconds give 4. The limit of 70 leaves room for the longest pause, 64.
        const double since = Time::UnscaledNow();
        journal.clear();
        EXPECT_TRUE(StepUntil([&] { return !Names("AppLovin", "load", unit).empty(); }, 70));
        return static_cast<long>(Time::UnscaledNow() - since);
    }
};

TEST_F(MediationTest, ItStartsWithTheUnitsFromTheHighestFloorDown)
{
    Device("remote_config", Parse(R"({"use_rewarded_waterfall":false,"ab_name":"speed","ab_group_name":"fast"})"));
    Start();

    // The remote config switches the rewarded waterfall off, which leaves that format its default
    // unit alone, while the interstitial keeps all three.
    EXPECT_EQ(
        AdUnits(),
        R"(["rewarded-default","interstitial-high","interstitial-medium","interstitial-default","banner-default"])");
    EXPECT_EQ(Calls("AppLovin", "set_extra_parameter").at(0).ToJson().Dump(),
              R"({"vendor":"AppLovin","call":"set_extra_parameter","name":"disable_b2b_ad_unit_ids",)"
              R"("data":{"value":"interstitial-high,interstitial-medium,interstitial-default"}})");
    // The rewarded unit is missing here, as in the parameter above, because its waterfall is off.
    EXPECT_EQ(Names("AppLovin", "set_ad_extra_parameter"),
              (Texts{"interstitial-high", "interstitial-medium", "interstitial-default"}));
    EXPECT_EQ(Calls("AppLovin", "set_has_user_consent").at(0).data["value"], true);
    EXPECT_EQ(Calls("AudienceNetwork", "set_data_processing_options").at(0).data,
              Parse(R"({"options":["LDU"],"country":0,"state":0})"));
    EXPECT_EQ(Calls("OrvAnalytics", "setAbProperties").at(0).data, Parse(R"({"speed":"fast"})"));
    EXPECT_EQ(Events("AppMetrica", "med_"), (Texts{R"(med_sdk_init {"med":"AppLovin","ver":"1.0.0-standin"})",
                                                   R"(med_sdk_init_success {"med":"AppLovin"})"}));
}

TEST_F(MediationTest, WhereTheConsentFormAppliesItIsNotToldOfConsent)
{
    Device("consent_required", true);
    // Create and not Start, because here the terms and then the form have to be answered by taps.
    Create();
    Tap("Continue");
    Tap("ConsentAccept");
    ASSERT_TRUE(WaitForSdk());
    EXPECT_EQ(Calls("AppLovin", "set_has_user_consent").at(0).data["value"], false);
}

TEST_F(MediationTest, AWaterfallWalksItsUnitsAndBacksOffInGameTime)
{
    constexpr std::string_view FIRST = "interstitial-high";
    Settings().AdvertisingSettings.SupportedAdModules = AdType::Interstitial;
    Device("ad_fill", false);
    Start();
    // The result is dropped: this call only brings the test to a load of the first unit, so that
    // each measurement below spans one whole pass and its pause.
    SecondsToNextLoadOf(FIRST);

    // The three failures of a pass take less than a second together.
    for (const long seconds : {2, 4, 8, 16, 32, 64, 64}) {
        // The pause doubles after each failed pass up to 64 seconds, and the second 64 shows that
        // it grows no further.
        EXPECT_EQ(SecondsToNextLoadOf(FIRST), seconds);
        // The measurement begins just after the first unit's load, so the second unit comes first
        // and the first unit ends the list.
        EXPECT_EQ(Names("AppLovin", "load"),
                  (Texts{"interstitial-medium", "interstitial-default", "interstitial-high"}));
    }

    Device("ad_fill", true);
    // The load that ended the last measurement succeeds within this second. The fill is then off
    // again before the close asks for the next ad, so the pauses start over.
    StepSeconds(1);
    Device("ad_fill", false);
    Ads::ShowInterstitialVideo("win");
    Tap("AdClose");
    Time::SetScale(0.25f);
    EXPECT_EQ(SecondsToNextLoadOf(FIRST), 8) << "2 seconds again after a success, at a quarter of the speed";
}

TEST_F(MediationTest, AWaterfallWithTooManyUnitsOrNoneUsesTheDefaultAndAShortOneWhatItHas)
{
    const auto settings = std::make_shared<SettingsSO>();
    // One unit more than the three allowed, so the whole list is given up for the default unit.
    settings->InterstitialSettings.AndroidAdUnits.resize(4, {AdFloor::High, "surplus"});
    // Both floors are equal and "b" stands first: units of one floor must keep the order of the
    // settings. Two units are enough, and no default is added to them.
    settings->RewardedSettings.AndroidAdUnits = {{AdFloor::Main, "b"}, {AdFloor::Main, "a"}};
    engine::Assets::Put(SettingsSO::PATH, settings);
    Start();

    EXPECT_TRUE(TakeError("Too many ad units: max - 3, exist - 4"));
    EXPECT_EQ(AdUnits(), R"(["b","a","interstitial-default","banner-default"])");
    EXPECT_EQ(Names("AppLovin", "set_ad_extra_parameter"), (Texts{"interstitial-default", "b", "a"}));
    EXPECT_EQ(AdLoader(vendors::AdFormat::Rewarded, {}, "default").UnitsIds(), Texts{"default"});
}

TEST_F(MediationTest, WithoutTheWaterfallAssetTheDefaultUnitsServe)
{
    namespace fs = std::filesystem;
    const test::TemporaryFolder assets;
    // The new root links to every asset but the one left out. The targets are absolute because a
    // relative link would be resolved from the temporary folder.
    for (const fs::path& entry : fs::directory_iterator(engine::Assets::Root()))
        if (entry.stem() != SettingsSO::PATH)
            fs::create_symlink(fs::absolute(entry), assets.Path() / entry.filename());
    // Set before the start, which is when the asset is looked for.
    engine::Assets::SetRoot(assets.Path());
    Start();
    StepSeconds(1);

    EXPECT_TRUE(TakeError("Settings SO doesn't exit"));
    EXPECT_EQ(AdUnits(), R"(["rewarded-default","interstitial-default","banner-default"])");
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "double"));
}

TEST_F(MediationTest, AfterAnOfflineStartAdsComeWithTheNetwork)
{
    Device("online", false);
    Start();
    EXPECT_TRUE(TakeError("Fetching failed"));
    Ads::DisplayBanner("menu", Result());
    StepSeconds(10);
    // The request is refused, yet it is remembered: the banner shows at the end of this test
    // without being asked for again.
    EXPECT_EQ(Heard(), Texts{"-> NoInternet"});
    EXPECT_EQ(Names("AppMetrica", "event", "med_"), Texts{"med_sdk_init"});

    Device("online", true);
    StepSeconds(2);
    // The mediation finishes the start it had begun; there is no second "med_sdk_init".
    EXPECT_EQ(Names("AppMetrica", "event", "med_"), (Texts{"med_sdk_init", "med_sdk_init_success"}));
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "win"));
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "double"));
    EXPECT_TRUE(vendors::IsBannerShowing());
}

TEST_F(MediationTest, AFailedMediationLeavesTheSdkRunningWithoutAds)
{
    Device("failing_vendors", Json::Array{"AppLovin"});
    // Start still passes, since it waits for the SDK and not for a working mediation.
    Start();
    EXPECT_TRUE(TakeError("Service AppLovinAdvertisingServiceImplementor initialized with status Failed"));
    EXPECT_EQ(Names("AppMetrica", "event", "med_"), (Texts{"med_sdk_init", "med_sdk_init_error"}));

    Ads::ShowRewardVideo("double", Result());
    Ads::DisplayBanner("menu", Result());
    Ads::ValidateIntegration();
    StepSeconds(5);
    // Each request is answered with a result, and no "try" is heard.
    EXPECT_EQ(Heard(), (Texts{"-> NotAvailable", "-> NotAvailable"}));
    EXPECT_TRUE(TakeError("Empty list of available advertising services!"));
    EXPECT_EQ(Names("AppLovin", "load"), Texts());
}

/// How the bidder behaves, and what follows from it for an interstitial.
struct Bidder {
    // The value of the profile's "bids", and also the name of the test instance.
    const char* name;
    // The expected bid events, as name without prefix, type and whole seconds, such as "response
    // Video 0".
    Texts reports;
    // The expected parameters handed to AppLovin, as key=value.
    Texts parameters;
    // Whole real seconds from the end of Start until the interstitial is available.
    long secondsToLoad;
};

class BiddingTest : public MediationTest, public testing::WithParamInterface<Bidder> {};

TEST_P(BiddingTest, TheFirstLoadWaitsForTheBidAndNoLaterOneBidsAgain)
{
    Settings().AdvertisingSettings.SupportedAdModules = AdType::Interstitial;
    Device("bids", GetParam().name);
    Start();
    const double since = Time::UnscaledNow();
    // The limit of 40 lies above the longest expected wait, 30 seconds.
    ASSERT_TRUE(StepUntil([] { return Ads::IsAdAvailable(AdType::Interstitial, "win"); }, 40));
    EXPECT_EQ(static_cast<long>(Time::UnscaledNow() - since), GetParam().secondsToLoad);
    Ads::ShowInterstitialVideo("win");
    Tap("AdClose");

    Texts reports, parameters;
    for (const auto& event : Calls("AppMetrica", "event")) {
        if (!event.name.starts_with("custom_ad_inter_"))
            continue;
        EXPECT_EQ(event.data["adapter"], "Amazon Ad Marketplace");
        // Whole seconds only: a wait may take a step more or less.
        const std::string& time = event.data["time"].AsString();
        // The prefix "custom_ad_inter_" has 16 characters. An event
        // "custom_ad_inter_response_timeout" of type "Video" with a time of "15.02" becomes
        // "response_timeout Video 15"; an empty time adds no blank.
        reports.push_back(event.name.substr(16) + " " + event.data["type"].AsString() + (time.empty() ? "" : " ") +
                          time.substr(0, time.find('.')));
    }
    for (const auto& call : Calls("AppLovin", "set_local_extra_parameter"))
        parameters.push_back(call.data.AsObject().back().first + "=" + call.data.AsObject().back().second.Dump());
    EXPECT_EQ(reports, GetParam().reports);
    EXPECT_EQ(parameters, GetParam().parameters);
    // The second load is the one after the close. The reports were read after it and hold no
    // further request, so it went without a bid.
    EXPECT_EQ(Names("AppLovin", "load").size(), 2u);
}

// An answer to the video bid ends the bidding. After a failure the static bid follows at once, so
// the load is still ready within the first second. A silent bidder uses up both time-outs one
// after the other, 15 + 15 = 30 seconds, and no parameter is handed on.
INSTANTIATE_TEST_SUITE_P(
    , BiddingTest,
    testing::Values(Bidder{"answer",
                           {"request Video", "response Video 0"},
                           {"amazon_ad_error=null", R"(amazon_ad_response="bid-for-slot-interstitial-video")"},
                           0},
                    Bidder{"fail",
                           {"request Video", "response_error Video 0", "request Static", "response_error Static 0"},
                           Texts(2, R"(amazon_ad_error="Code: 3 Message: No bid")"),
                           0},
                    Bidder{
                        "silent",
                        {"request Video", "response_timeout Video 15", "request Static", "response_timeout Static 15"},
                        {},
                        30}),
    [](const auto& info) { return info.param.name; });

TEST_F(MediationTest, ABidAfterItsTimeOutStillReachesTheMediationButIsNotReportedOrLoadedAgain)
{
    Settings().AdvertisingSettings.SupportedAdModules = AdType::RewardedVideo;
    Device("bids", "late");
    Start();
    // One second past the time-out of 15: the video has loaded without its bid.
    StepSeconds(16);
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "shop"));
    EXPECT_TRUE(Calls("AppLovin", "set_local_extra_parameter").empty());

    StepSeconds(5);
    const auto parameters = Calls("AppLovin", "set_local_extra_parameter");
    // A late answer is handed on just like a prompt one, as an error and a response.
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters.back().data["amazon_ad_response"], "bid-for-slot-rewarded");
    EXPECT_EQ(Names("AppMetrica", "event", "custom_ad_"),
              (Texts{"custom_ad_reward_request", "custom_ad_reward_response_timeout"}));
    // The late bid must not start a second load beside the one already made.
    EXPECT_EQ(Names("AppLovin", "load").size(), 1u);
}

TEST_F(MediationTest, EachKindBidsForItsOwnSlotWithinItsOwnTime)
{
    Device("bids", "silent");
    Start();
    Ads::DisplayBanner("menu");
    // Sixteen seconds cover the banner's time-out of 10 and the other formats' 15. They also let
    // the static interstitial bid begin, which waits for the video bid to time out and therefore
    // stands last in the list.
    StepSeconds(16);

    Texts bids;
    for (const auto& bid : Calls("Amazon", "bid"))
        bids.push_back(bid.name + " " + bid.data.Dump());
    EXPECT_EQ(bids, (Texts{R"(slot-rewarded {"kind":"Video","width":320,"height":480})",
                           R"(slot-interstitial-video {"kind":"Video","width":320,"height":480})",
                           R"(slot-banner {"kind":"Banner","width":320,"height":50})",
                           R"(slot-interstitial-static {"kind":"StaticInterstitial","width":0,"height":0})"}));
    EXPECT_TRUE(LastEvent("AppMetrica", "custom_ad_banner_response_timeout")["time"].AsString().starts_with("10.0"));
    EXPECT_TRUE(LastEvent("AppMetrica", "custom_ad_reward_response_timeout")["time"].AsString().starts_with("15.0"));
    // The banner shows although its bid was never answered.
    EXPECT_TRUE(vendors::IsBannerShowing());
}

} // namespace
} // namespace sdk
