/*
 * Runs the advertising rules inside a launched game, with a simulated device whose network and ad
 * behaviour are switched through Profile. The first fixture shortens the cool-down, launches to
 * the menu and waits until ads are loaded. Requests made through its helpers append a word to one
 * shared string as they end, so a single comparison checks which callbacks ran, how often and in
 * what order. The second fixture builds on it: it feeds remote values to the A/B test services,
 * and its tests then read the live config or measure the cool-down again.
 */
#include "device/Profile.h"
#include "engine/canvas/CanvasProbe.h"
#include "game/GameTest.h"
#include "game/boot/remote_config/ABTestService.h"
#include "game/boot/remote_config/RemoteConfigService.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/IInputService.h"
#include "game/services/screens/AdLoadingScreen.h"
#include "sdk/advertising/HalvorenAdvertising.h"

namespace game {
namespace {

using device::Profile;
using engine::Json;
using sdk::AdType;
using sdk::HalvorenAdvertising;

constexpr char PLACEMENT[] = "complete_panel";
constexpr int COOL_DOWN = 20;

class Ads : public test::GameTest {
protected:
    // The config is changed before the launch, so the game starts with these values.
    Ads()
    {
        _config->AdsConfig.CoreDelayBetweenInterstitials = COOL_DOWN;
        _config->AdsConfig.EnableAdsInCoreAfterLevelIndex = 0;
        LaunchToMenu();
        WaitForAds();
    }

    static AdsService& Service() { return game::Service<AdsService>(); }
    static bool IsInputOn() { return game::Service<IInputService>().IsActive(); }
    static bool IsOverlayUp() { return engine::Scene::FindComponent<AdLoadingScreen>() != nullptr; }

    static void WaitForAds()
    {
        EXPECT_TRUE(StepUntil(
            [] { return Service().IsCanShowRewarded(PLACEMENT) && Service().IsCanShowAppOpenInterstitial(PLACEMENT); },
            120));
    }
    // ASSERT_TRUE returns from this helper only, so the calling test goes on after a failure here.
    static void CloseAdAfter(double seconds)
    {
        ASSERT_TRUE(StepUntil(HalvorenAdvertising::IsVideoAdsShowing));
        StepSeconds(seconds);
        // The tap is repeated until it lands, because the close button need not be there at once.
        ASSERT_TRUE(StepUntil([] { return engine::CanvasProbe::Tap("AdClose"); }));
        // A rewarded ad asks before it is given up.
        Step(2);
        // The result is ignored on purpose: ads that close without the question have no such
        // button, and the same helper serves them.
        engine::CanvasProbe::Tap("AdGiveUp");
        ASSERT_TRUE(StepUntil([] { return !IsOverlayUp(); }, 5));
    }
    /// Whole seconds until the next interstitial is allowed.
    static int CoolDownLeft()
    {
        // Unscaled time is measured, so a changed time scale shows in the result. If the gate
        // stays shut, the length of the whole wait is returned, and the caller's comparison fails.
        const double start = engine::Time::UnscaledNow();
        StepUntil([] { return Service().IsCanShowInterstitial(PLACEMENT); }, 200);
        return engine::RoundToInt(static_cast<float>(engine::Time::UnscaledNow() - start));
    }

    void ShowInterstitial(WarningPanelType warning = WarningPanelType::TimerPanel)
    {
        // The word tells when the game was continued: "continued" if the input was still locked at
        // that moment, "too late" if the player already had control.
        Service().ShowInterstitial(
            PLACEMENT, warning, [this] { _outcome += IsInputOn() ? "too late; " : "continued; "; },
            PreviousPanel::Hide);
    }
    void ShowRewarded()
    {
        Service().ShowRewarded(
            PLACEMENT, [this] { _outcome += "paid; "; }, [this] { _outcome += "failed; "; });
    }

    std::string _outcome;
};

TEST_F(Ads, TheInterstitialGateNeedsTheCoolDownTheFlagAndTheNetwork)
{
    Service().Enable();
    engine::Time::SetScale(0.5f);
    // At half speed a cool-down of 20 takes 40 unscaled seconds, which shows that it runs on
    // scaled game time.
    EXPECT_EQ(CoolDownLeft(), 2 * COOL_DOWN);
    Service().SetIsActive(false);
    EXPECT_FALSE(Service().IsCanShowInterstitial(PLACEMENT));
    // The flag stops ordinary interstitials only; the app-open one stays allowed.
    EXPECT_TRUE(Service().IsCanShowAppOpenInterstitial(PLACEMENT));
    Service().SetIsActive(true);
    Profile::Set("online", false);
    EXPECT_FALSE(Service().IsCanShowInterstitial(PLACEMENT) || Service().IsCanShowRewarded(PLACEMENT));
    EXPECT_THROW(AdsService::Timer(-1), std::out_of_range);
}

TEST_F(Ads, AnInterstitialLocksTheInputAndTheResumeAdUntilItHasContinued)
{
    Service().OnInterstitialSuccess.Subscribe(this, [this] { _outcome += "success; "; });
    ShowInterstitial();
    // Stops 0.2 seconds before the announced delay ends: input and resume ad are already locked,
    // though no overlay is up yet.
    StepSeconds(_config->AdsConfig.DelayBeforeInterstitial - 0.2);
    EXPECT_FALSE(IsInputOn() || IsOverlayUp() || Service().IsCanShowAppOpenInterstitial(PLACEMENT));
    CloseAdAfter(5);
    // The game continues first, with the input still locked, and success is raised after that.
    EXPECT_EQ(_outcome, "continued; success; ");
    EXPECT_TRUE(IsInputOn());
    // The ad stayed open for 5 seconds, so a count from its opening would leave about 15 here,
    // outside the tolerance of 1.
    EXPECT_NEAR(CoolDownLeft(), COOL_DOWN, 1) << "counted from the close";
    EXPECT_TRUE(Service().IsCanShowAppOpenInterstitial(PLACEMENT));
}

TEST_F(Ads, AShowThatFailsOrIsRefusedEndsItsRequestOnce)
{
    // One round makes the display itself fail, the other takes the network away. Both must end the
    // same way.
    for (const char* fault : {"ad_display", "online"}) {
        SCOPED_TRACE(fault);
        _outcome.clear();
        ShowInterstitial(WarningPanelType::SplashScreen);
        // The fault comes after the interstitial was requested but before the steps that would
        // show it, so a request already under way is what fails. The rewarded request below meets
        // the fault from its start.
        Profile::Set(fault, false);
        StepSeconds(5);
        ShowRewarded();
        StepSeconds(5);
        // A failed interstitial still lets the game continue, and a failed rewarded ad reports
        // failure without paying. Each word appears once, so no request is ended twice.
        EXPECT_EQ(_outcome, "continued; failed; ");
        EXPECT_TRUE(IsInputOn());
        EXPECT_FALSE(IsOverlayUp());
        // The device is repaired and the ads are loaded again, so that the next round starts from
        // the same state.
        Profile::Set(fault, true);
        WaitForAds();
    }
}

TEST_F(Ads, AVideoPaysOnceWhenBothWatchedAndClosed)
{
    // Events that belong to no request must leave no trace. If this reward were remembered, the ad
    // closed unwatched below would pay.
    HalvorenAdvertising::OnRewardedVideoAdRewarded.Raise();
    HalvorenAdvertising::OnAdClosed.Raise(AdType::RewardedVideo);

    ShowRewarded();
    EXPECT_TRUE(IsOverlayUp());
    CloseAdAfter(0);
    // Closing early settles nothing yet: neither "paid" nor "failed" is recorded, because the
    // reward can still arrive.
    EXPECT_EQ(_outcome, "");
    HalvorenAdvertising::OnRewardedVideoAdRewarded.Raise();
    // The first reward completes the request, so this second one finds nothing left to pay.
    HalvorenAdvertising::OnRewardedVideoAdRewarded.Raise();
    EXPECT_EQ(_outcome, "paid; ") << "a reward may come after the close";

    WaitForAds();
    ShowRewarded();
    // Here the order is the usual one, reward during the 5 seconds and then the close, and it adds
    // exactly one payment.
    CloseAdAfter(5);
    EXPECT_EQ(_outcome, "paid; paid; ");
}

class AbTests : public Ads {
protected:
    // The remote values have to be in the profile before the services start. Both services join
    // the hub of the running game, so they work on the ResourcesService that the game itself uses.
    // The result of the wait is dropped because a failed fetch is a valid case, which the caller
    // checks through IsInitialized.
    void Start(std::string_view remoteValues)
    {
        Profile::Set("remote_config", Json::Parse(remoteValues).value());
        ServicesHubBase& hub = *ServicesHubBase::Container();
        auto& resources = hub.Resolve<ResourcesService>();
        auto& remote = hub.Register<RemoteConfigService>(resources);
        _tests = hub.Register<ABTestService>(resources, remote);
        // Remote config is started first, since the A/B tests are built on it.
        remote.Init();
        _tests->Init();
        StepUntil([this] { return _tests->IsInitialized(); }, 15);
    }
    // Reads through the service and not through _config, because the values in force can differ
    // from those of the asset.
    static const GameConfig& Live() { return game::Service<ResourcesService>().GetGameConfig(); }

    engine::Ref<ABTestService> _tests;
};

TEST_F(AbTests, AFailedFetchChangesNothing)
{
    Profile::Set("online", false);
    Start(R"({"base_inter_timer": 7})");
    EXPECT_FALSE(_tests->IsInitialized());
    EXPECT_TRUE(TakeError("FetchComplete was unsuccessful"));
    // The remote 7 was never applied, so the fixture's 20 still stands.
    EXPECT_EQ(Live().AdsConfig.CoreDelayBetweenInterstitials, COOL_DOWN);
}

TEST_F(AbTests, AGroupIsReportedWithItsParameters)
{
    Start(R"({"test_name": "meta_enter_level_test", "test_group_name": "enter_level", "meta_enter_level": 9})");
    EXPECT_EQ(Live().OpenMetaLevelIndex, 9);
    EXPECT_EQ(Live().AdsConfig.CoreDelayBetweenInterstitials, COOL_DOWN);
    // The reported group is the group name joined with the value applied: "enter_level" and 9 give
    // "enter_level_9".
    EXPECT_TRUE(WasLogged("Test meta_enter_level_test/enter_level_9 applied"));
}

TEST_F(AbTests, TheCoolDownCanFollowTheLevel)
{
    // The time values are a JSON text inside a JSON string, hence the escaped quotes; they need a
    // parse of their own.
    Start(R"({"test_name": "inter_timer_test", "test_group_name": "timer_by_level_index",
              "inter_timer_by_level_index_level_step": 1,
              "inter_timer_by_level_index_time_values": "{\"_timerValues\": [50, 30]}"})");
    // With a step of 1 each won level moves on by one value: 50, then 30. The third level is past
    // the end of the list and keeps the last value.
    for (const int seconds : {50, 30, 30}) {
        EXPECT_EQ(Live().AdsConfig.CoreDelayBetweenInterstitials, seconds);
        Play();
        Win();
        LoadNext();
    }
}

TEST_F(AbTests, TheCoolDownCanFollowTheDaysCount)
{
    engine::Preferences::SetString("interstitial_activation_time", "2030-06-01");
    // A saved count of 99 is far beyond the target of 2 and would give 70 at once. The first wait
    // of 10 and the final count of 2 show that a count saved under that other date is dropped.
    engine::Preferences::SetInt("interstitial_count", 99);
    Start(R"({"test_name": "inter_timer_test", "test_group_name": "timer_by_inter_count", "base_inter_timer": 10,
              "inter_timer_by_inter_count_target_count": 2, "inter_timer_by_inter_count_timer_after_target": 70})");
    EXPECT_EQ(CoolDownLeft(), 10);
    // Raising the event counts as a shown interstitial without playing one. Two of them reach the
    // target, and the delay goes from 10 to 70.
    Service().OnInterstitialSuccess.Raise();
    Service().OnInterstitialSuccess.Raise();
    EXPECT_EQ(CoolDownLeft(), 70);
    EXPECT_EQ(engine::Preferences::GetInt("interstitial_count"), 2);
}

} // namespace
} // namespace game
