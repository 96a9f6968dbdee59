/*
 * Checks when a banner may be on the screen: once it is asked for and loaded, and not while it is
 * hidden, locked or covered by a full-screen ad, the consent form or the terms. The tests steer
 * the device through its profile, act through the facade or by taps, and step the engine so that
 * loads and timers run. Heard empties its list at each call, so the order of the checks is part of
 * a test.
 */
#include "AdsTest.h"
#include "engine/storage/Preferences.h"
#include "sdk/privacy/HalvorenPrivacyPolicy.h"

namespace sdk {
namespace {

using test::Texts;
using vendors::IsBannerShowing;

class BannerTest : public test::AdsTest {
protected:
    void StartWithBanner()
    {
        StartLoaded();
        Ads::DisplayBanner("menu");
        ASSERT_TRUE(StepUntil(IsBannerShowing, 1));
        Step(5);
        Heard();
    }
};

TEST_F(BannerTest, ItsFunnelOpensOnTheFirstLoadAndNumbersEachLoad)
{
    // With the banner alone enabled, no interstitial or rewarded load adds to the events compared
    // below.
    Settings().AdvertisingSettings.SupportedAdModules = AdType::Banner;
    StartLoaded();
    Device("ad_fill", false);
    Ads::DisplayBanner("menu", Result());
    StepSeconds(1);
    // The request succeeds although nothing could load: the result does not promise a visible
    // banner.
    EXPECT_EQ(Heard(), (Texts{"try Banner", "-> Success"}));
    EXPECT_FALSE(IsBannerShowing());

    Device("ad_fill", true);
    // Tap keeps stepping until the banner can be tapped, ten seconds at most, and so waits out the
    // retry after the failed load.
    Tap("AdBanner");
    Ads::HideBanner(Result());
    EXPECT_EQ(Heard(), (Texts{"loaded Banner", "opened Banner", "clicked Banner", "closed Banner", "-> Success"}));
    Step(5);

    Texts funnel = Events("AppMetrica", "ad_");
    EXPECT_EQ(std::erase_if(funnel, [](const std::string& event) { return event.starts_with("ad_banner_ilrd"); }), 1u);
    // The failed load and its retry share number 1 and differ in "retry", 0 and then 1. The
    // success moves the number on, so the click already carries 2.
    EXPECT_EQ(
        funnel,
        (Texts{
            R"(ad_banner_request {"med":"AppLovin"})",
            R"(ad_banner_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":3,"errtext":"No fill"})",
            R"(ad_banner_response {"med":"AppLovin","num":1,"retry":1,"ad_network":"StandInNetwork","creative_id":"glimmerwhip"})",
            R"(ad_banner_visible {"med":"AppLovin","visible":"on","placement":"menu"})",
            R"(ad_banner_click {"med":"AppLovin","num":2,"placement":"menu","creative_id":"glimmerwhip"})",
            R"(ad_banner_visible {"med":"AppLovin","visible":"off","placement":"menu"})"}));

    // From now on it opens inside the request, whose show step runs twice.
    Ads::DisplayBanner("shop", Result());
    EXPECT_EQ(Heard(), (Texts{"try Banner", "opened Banner", "-> Success", "-> Success"}));
    StepSeconds(31);
    EXPECT_EQ(Heard(), Texts{"loaded Banner"});
    EXPECT_EQ(LastEvent("AppMetrica", "ad_banner_response")["retry"], 0);
    // One more load has moved the number from the click's 2 to 3.
    EXPECT_EQ(LastEvent("AppMetrica", "ad_banner_ilrd")["num"], 3);
    // Hiding and displaying again reuse the banner that was made once.
    EXPECT_EQ(Calls("AppLovin", "create_banner").size(), 1u);
}

TEST_F(BannerTest, ItHidesUnderFullScreenAdsAndReturnsOnlyWhileItIsWanted)
{
    StartWithBanner();
    Ads::ShowInterstitialVideo("win");
    StepSeconds(1);
    EXPECT_FALSE(IsBannerShowing());
    Tap("AdClose");
    EXPECT_TRUE(IsBannerShowing());
    // The banner returns under its own placement, not under the interstitial's "win".
    EXPECT_EQ(LastEvent("AppMetrica", "ad_banner_visible")["placement"], "menu");

    Ads::ShowRewardVideo("double");
    StepSeconds(1);
    EXPECT_FALSE(IsBannerShowing());
    // Hidden while the video covers it, so the close must not bring it back. The forty seconds
    // also give a later load time to come.
    Ads::HideBanner();
    Tap("AdClose");
    StepSeconds(40);
    EXPECT_FALSE(IsBannerShowing());
}

TEST_F(BannerTest, TheConsentFormAndTheWebViewHoldBackAllButRewardedVideos)
{
    Device("consent_required", true);
    engine::Preferences::SetInt("HalvorenTcfGDPR", 1);
    engine::Preferences::SetString("IABTCF_TCString", "earlier");
    StartWithBanner();

    const std::pair<void (*)(), const char*> covers[] = {
        {HalvorenPrivacyPolicy::ShowUpdateConsentForm, "ConsentAccept"},
        {HalvorenPrivacyPolicy::ShowTermsOfUse, "CLOSE"}};
    for (const auto& [open, closeButton] : covers) {
        SCOPED_TRACE(closeButton);
        open();
        StepSeconds(1);
        // Asking again does not lift the cover, and after the close the banner returns without
        // another request.
        Ads::DisplayBanner("menu");
        EXPECT_FALSE(IsBannerShowing());
        EXPECT_FALSE(Ads::IsAdAvailable(AdType::Interstitial, "win"));
        EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "win"));
        Tap(closeButton);
        EXPECT_TRUE(IsBannerShowing());
        EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "win"));
    }
}

TEST_F(BannerTest, EachLockNeedsItsOwnUnlock)
{
    StartWithBanner();
    for (const char* reason : {"SETTINGS", "other", "SETTINGS"})
        Ads::LockAd(AdType::Banner, reason);
    // "SETTINGS" is held twice and "other" once. Each check runs before its unlock: one "SETTINGS"
    // is not enough, the reason never held takes nothing away, and the banner shows after the last
    // "SETTINGS".
    for (const char* reason : {"SETTINGS", "never held", "other", "SETTINGS"}) {
        EXPECT_FALSE(IsBannerShowing()) << reason;
        Ads::UnlockAd(AdType::Banner, reason);
    }
    EXPECT_TRUE(IsBannerShowing());
}

TEST_F(BannerTest, OneHiddenWhileItsBidIsOutStaysHiddenWhenItLoads)
{
    StartLoaded();
    Device("bids", "silent");
    Ads::DisplayBanner("menu");
    Ads::HideBanner();
    // Eleven seconds outlast the ten that a banner waits for its bid, so the load does come.
    StepSeconds(11);
    EXPECT_EQ(Heard(), (Texts{"try Banner", "loaded Banner"}));
    EXPECT_FALSE(IsBannerShowing());

    // An impression long after its load waits half a second for another.
    StepSeconds(2);
    Ads::DisplayBanner("menu");
    StepSeconds(0.4);
    EXPECT_EQ(Events({}, "ad_banner_ilrd").size(), 0u);
    StepSeconds(0.3);
    EXPECT_EQ(Events("AppMetrica", "ad_banner_ilrd").size(), 1u);
}

} // namespace
} // namespace sdk
