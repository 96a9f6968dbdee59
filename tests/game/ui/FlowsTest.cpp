// The screens of the real running mode, tapped through while ads fail, close early and interrupt them.

#include "content/ui/RewardScreens.h"
#include "device/Profile.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/scene/Loop.h"
#include "game/GameTest.h"
#include "game/boot/GameBootstrapper.h"
#include "game/config/UpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/tutorial/TutorialType.h"
#include "game/services/AdsService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/IInputService.h"
#include "game/services/InputHandler.h"
#include "game/services/ShopController.h"
#include "game/services/rewards/RewardsConfig.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"
#include "game/ui/panels/TutorialScreen.h"
#include "game/ui/panels/UIGamePlayPanel.h"
#include "game/ui/panels/UIInterstitialPanel.h"
#include "game/ui/popups/DoubleCurrencyPopup.h"
#include "game/ui/screens/LoadLevelScreen.h"
#include "game/ui/screens/UIStateListner.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/states/GameStateMachine.h"
#include "sdk/advertising/HalvorenAdvertising.h"

namespace game {
namespace {

using engine::CanvasProbe;
using Data = TinyPlayerData;
using enum UIPanelType;

// Coins paid for one resume sequence, so a balance of 100 means that two have paid.
constexpr int RESUME_REWARD = 50;

// Fixture for flows through the running game. Its helpers step the game until a condition holds,
// then tap buttons by name, so a test reads as a list of what the player does.
class FlowsTest : public test::GameTest {
protected:
    FlowsTest()
    {
        Data::SetCurrentLevelIndex(1);
        // Puts the ads that follow levels out of reach of the few levels played here. A test that
        // wants them lowers this to 0 before it launches.
        _config->AdsConfig.EnableAdsInCoreAfterLevelIndex = 1000;
    }

    static ScreenService& Screens() { return Service<ScreenService>(); }
    // Needs the gameplay panel to be current: the reference cast throws std::bad_cast for a panel
    // of another type, and a null current panel must not be dereferenced.
    static UIGamePlayPanel& Hud() { return dynamic_cast<UIGamePlayPanel&>(*Screens().CurrentPanel()); }
    static bool CanTap(std::string_view name) { return CanvasProbe::FindTappable(name).has_value(); }
    static bool IsVisible(std::string_view text) { return std::ranges::count(CanvasProbe::VisibleTexts(), text) > 0; }
    static bool Reaches(UIPanelType panel)
    {
        return StepUntil([=] { return Screens().CurrentPanelType() == panel; });
    }

    static void LaunchWithAds()
    {
        LaunchToMenu();
        WaitForAds();
    }
    static void WaitForAds()
    {
        // Waits for both kinds of ad, since a flow may need either. A failed ASSERT here returns
        // from this helper alone, so the calling test carries on after it.
        ASSERT_TRUE(StepUntil([] {
            const AdsService& ads = Service<AdsService>();
            return ads.IsCanShowRewarded("any") && ads.IsCanShowAppOpenInterstitial("any");
        }));
    }
    /// Waits for the button, and for it to have slid into place.
    static void Tap(std::string_view name)
    {
        ASSERT_TRUE(StepUntil([=] { return CanTap(name); })) << name;
        StepSeconds(0.4);
        ASSERT_TRUE(CanvasProbe::Tap(name)) << name;
        // The extra steps let the game act on the tap before the caller checks its effect.
        Step(3);
    }
    static void WatchAd()
    {
        // Staying one second beyond the ad's length makes closing it count as watched. Tests that
        // tap AdClose at once get the AdGiveUp choice instead.
        StepSeconds(device::Profile::Current().adSeconds + 1);
        Tap("AdClose");
        Step(5);
    }
    static void Resume()
    {
        // The pause and the return from it together stand for leaving the app and coming back,
        // which starts the resume sequence.
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    }
    static void SitThroughResumeAd()
    {
        Tap("AdClose");
        // Closing the ad does not end the sequence in the same step, so the helper waits for the
        // flag to drop before a test reads coins or panels.
        ASSERT_TRUE(StepUntil([] { return !AppOpenInterstitialPanel::IsActive; }));
    }
    static void Refocus()
    {
        // Loses and regains focus without a pause, unlike Resume.
        engine::Application::SetFocus(false);
        engine::Application::SetFocus(true);
    }
    static int LevelReward()
    {
        // The current level's multiplier is a factor, so read this while the won level is still
        // the current one.
        return Service<ResourcesService>().GetUpgradesConfig().RewardUpgradesValues.at(0).Reward * Level().Multiplier();
    }

    /// Opens the slots with the first rare reward of that class.
    template<class Rare>
    std::shared_ptr<Rare> ShowSlots()
    {
        // This reference edits the loaded rewards in place, and the cut outlasts the call. Asking
        // for another class afterwards would erase the one entry left, and resize(1) would then
        // put a null pointer in its place; restore the list first.
        RewardsConfig::List& rare = Service<ResourcesService>().FinishChestRewards().RareRewards;
        std::erase_if(rare, [](const auto& reward) { return !std::dynamic_pointer_cast<Rare>(reward); });
        rare.resize(1);
        // The slots belong to the gameplay panel, so it has to be current before Hud() can reach
        // them.
        Screens().ShowPanelByType(GAMEPLAY_PANEL, PreviousPanel::Hide);
        Hud().ShowSlots([this] { ++_completions; });
        return std::dynamic_pointer_cast<Rare>(rare[0]);
    }

    // Counts the callbacks of the slots and of the boss mini game. Each test has its own fixture,
    // so it starts at 0.
    int _completions = 0;
};

TEST_F(FlowsTest, AResumeSequenceEndsAndPaysOnceWhateverTheScreenDoesMeanwhile)
{
    LaunchWithAds();
    Resume();
    ASSERT_EQ(Screens().CurrentPanelType(), APP_OPEN);
    EXPECT_FALSE(Service<IInputService>().IsActive());
    // Changes the screen under the running sequence, then resumes again. The sequence must return
    // to the new panel, and the second resume must not start another payout: 50 coins, not 100.
    Screens().ShowPanelByType(LEVEL_FAILED_PANEL, PreviousPanel::Hide);
    Resume();
    SitThroughResumeAd();
    EXPECT_EQ(Screens().CurrentPanelType(), LEVEL_FAILED_PANEL);
    EXPECT_TRUE(Service<IInputService>().IsActive());
    EXPECT_EQ(Data::Coins(), RESUME_REWARD);

    // With no panel up, none comes back; and an ad that fails is paid for all the same.
    Screens().HideCurrentPanel();
    // An ad must be ready again first, so that the next sequence really tries to display one and
    // fails there.
    WaitForAds();
    device::Profile::Set("ad_display", false);
    Resume();
    ASSERT_TRUE(StepUntil([] { return !AppOpenInterstitialPanel::IsActive; }));
    EXPECT_EQ(Screens().CurrentPanel(), nullptr);
    EXPECT_EQ(Data::Coins(), 2 * RESUME_REWARD);
}

TEST_F(FlowsTest, ALevelThatEndsDuringAResumeSequenceBringsNoSecondAd)
{
    // With the threshold at 0 and a delay of one second, an interstitial is due in this level. The
    // wait below proves that one is ready, so its absence after the loss comes from the resume
    // sequence.
    _config->AdsConfig.EnableAdsInCoreAfterLevelIndex = 0;
    _config->AdsConfig.CoreDelayBetweenInterstitials = 1;
    LaunchWithAds();
    Play();
    ASSERT_TRUE(StepUntil([] { return Service<AdsService>().IsCanShowInterstitial("any"); }));
    Resume();
    Lose();
    SitThroughResumeAd();
    // A single ad was closed. A second one after the loss would still be in front, and this panel
    // would not be current.
    EXPECT_EQ(Screens().CurrentPanelType(), LEVEL_FAILED_PANEL);
    EXPECT_EQ(Data::Coins(), RESUME_REWARD);
}

TEST_F(FlowsTest, ARewardedAdDuringAResumeSequenceLosesNeitherReward)
{
    LaunchWithAds();
    Resume();
    // Opens the slots while the resume ad has not been closed, so two rewards are pending at once.
    // Neither may overwrite or cancel the other.
    const int amount = ShowSlots<GreatCurrencyReward>()->Amount;
    Tap("RewardSlot2");
    WatchAd();
    ASSERT_TRUE(StepUntil([&] { return _completions == 1 && !AppOpenInterstitialPanel::IsActive; }));
    EXPECT_EQ(Data::Coins(), amount + RESUME_REWARD);
}

TEST_F(FlowsTest, AWonLevelPaysAndCountsOnceHoweverOftenItsPanelComesBack)
{
    LaunchWithAds();
    Play();
    Win();
    ASSERT_TRUE(Reaches(LEVEL_COMPLETE_PANEL));
    const int reward = LevelReward();
    Resume();
    SitThroughResumeAd();
    ASSERT_EQ(Screens().CurrentPanelType(), LEVEL_COMPLETE_PANEL);
    // The panel has been shown twice by now, before and after the resume, yet the win counts one
    // step towards the gift.
    EXPECT_EQ(ShopController::GiftProgress(), 1);

    Tap("NoThanks");
    Refocus();
    // Hides and reopens the panel after the player has chosen but before the menu comes. The
    // buttons must stay dead, or a second tap could pay again.
    Screens().HideCurrentPanel();
    Screens().ShowPanelByType(LEVEL_COMPLETE_PANEL, PreviousPanel::Hide);
    Step(5);
    EXPECT_FALSE(CanTap("NoThanks") || CanTap("Multiply"));
    EXPECT_TRUE(UIStateListner::LockAppOpenInter);
    ASSERT_TRUE(Reaches(MAIN_MENU_PANEL));
    // The resume adds its 50 to the coins alone, while the level's reward goes once into each of
    // the two currencies.
    EXPECT_EQ(Data::Coins(), RESUME_REWARD + reward);
    EXPECT_EQ(Data::GetCrusherCoins(), reward);
    EXPECT_FALSE(UIStateListner::LockAppOpenInter);

    Play();
    Win();
    ASSERT_TRUE(Reaches(LEVEL_COMPLETE_PANEL));
    // The guard against counting twice covers one win: the next level moves the progress from 1 to
    // 2.
    EXPECT_EQ(ShopController::GiftProgress(), 2);
}

TEST_F(FlowsTest, AGiftWithoutAPreviewSurvivesAResumeAndCanBeSkipped)
{
    engine::Assets::Load<ShopConfig>(Constants::Paths::Configs::SHOP_CONFIG)->CreaturesPreview = {};
    LaunchWithAds();
    ShopController::SetGiftID(99);
    // Each win adds one step, so 4 leaves the gift one win away and the win below brings up its
    // screen.
    ShopController::SetGiftProgress(4);
    Play();
    Win();
    Tap("NoThanks");
    ASSERT_TRUE(StepUntil([] { return CanTap("TakeGift"); }));
    Resume();
    SitThroughResumeAd();
    Tap("SkipGift");
    ASSERT_TRUE(Reaches(MAIN_MENU_PANEL));
    EXPECT_EQ(ShopController::GiftProgress(), 0);
    // Skipping resets the progress but grants nothing: the default creature is still the sole
    // purchase.
    EXPECT_EQ(Data::PurchasesJSON(), R"({"Items":["Snake 1"]})");
}

TEST_F(FlowsTest, TheGreatSlotLocksTheOthersOnlyOnceItsAdHasRewarded)
{
    LaunchWithAds();
    const int amount = ShowSlots<GreatCurrencyReward>()->Amount;
    // Closes the ad early and confirms giving up, so no reward comes. The first slot must stay
    // open to the player and the coins at 0.
    Tap("RewardSlot2");
    Tap("AdClose");
    Tap("AdGiveUp");
    WaitForAds();
    EXPECT_TRUE(CanTap("RewardSlot1"));
    // The third slot is still locked here for a different reason: it opens once the meta tutorial
    // flag is set, as further down.
    EXPECT_FALSE(CanTap("RewardSlot3"));
    EXPECT_EQ(Data::Coins(), 0);

    Tap("RewardSlot2");
    WatchAd();
    EXPECT_FALSE(CanTap("RewardSlot1"));
    EXPECT_TRUE(IsVisible("YOUR REWARD!"));
    // The reward pays out over time; four seconds cover it, and the completion callback after it.
    StepSeconds(4);
    EXPECT_EQ(Data::Coins(), amount);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(Journaled("chest_open").at(0).data["slot_click"], "slot_2");

    // The next screen starts afresh, with the third slot that the player has come to know of.
    Hud().HideSlots();
    Data::SetIsEnterMetaTutorialShowed(true);
    ShowSlots<GreatCurrencyReward>();
    EXPECT_FALSE(IsVisible("YOUR REWARD!"));
    Tap("RewardSlot3");
    StepSeconds(4);
    EXPECT_GT(Data::GetCrusherCoins(), 0);
    EXPECT_EQ(_completions, 2);
}

TEST_F(FlowsTest, AWonItemCompletesItsSlotOnceWhenItsPopupCloses)
{
    engine::Assets::Load<ShopConfig>(Constants::Paths::Configs::SHOP_CONFIG)->CreatureGifts.clear();
    LaunchWithAds();
    RewardsConfig& rewards = Service<ResourcesService>().FinishChestRewards();
    // A copy of the whole config, because ShowSlots cuts the shared list down to the hat. Without
    // putting it back, no creature would be left for the second half.
    const RewardsConfig all = rewards;

    const auto hat = ShowSlots<HatReward>()->HatConfig;
    Tap("RewardSlot2");
    WatchAd();
    EXPECT_TRUE(ShopController::Instance()->IsPurchased(*hat));
    // The ad grants the hat at once, but the slot completes when the popup closes. Until then the
    // count must stay at 0.
    EXPECT_EQ(_completions, 0);
    Tap("NoThanks");
    // Declining keeps the hat among the purchases but does not put it on.
    EXPECT_EQ(Data::SelectedHatName(), "");
    EXPECT_EQ(_completions, 1);

    rewards = all;
    WaitForAds();
    const auto creature = ShowSlots<CreatureReward>()->ShopItemCreature;
    Tap("RewardSlot2");
    WatchAd();
    Tap("Wear");
    EXPECT_EQ(Data::SelectedCreatureName(), creature->ID);
    // Disables the popup that has already closed through its button. That is a second way out of
    // it, and must not complete the slot again.
    Screens().GetPopup(UIPopupType::WON_SKIN_REWARD)->SetEnabled(false);
    EXPECT_EQ(_completions, 2);
}

TEST_F(FlowsTest, AChestIsPaidOnceWhetherDoubledOrInterrupted)
{
    LaunchWithAds();
    content::AddDoubleCurrencyPopup(GameSceneReferences::UiRoot());
    auto& popup = *engine::Scene::FindComponent<DoubleCurrencyPopup>();
    popup.Initialize(120);
    popup.Show();
    Tap("TakeDouble");
    // Giving up the ad pays nothing and brings the buttons back, so the player can try again. The
    // ad then watched in full turns 120 into 240.
    Tap("AdClose");
    Tap("AdGiveUp");
    EXPECT_TRUE(StepUntil([] { return CanTap("NoThanks"); }));
    Tap("TakeDouble");
    WatchAd();
    ASSERT_TRUE(StepUntil([&] { return !popup.IsVisible(); }));
    EXPECT_EQ(Data::GetCrusherCoins(), 240);

    // As the resume sequence does it: hidden while the coins fly, and shown again before or after they have landed.
    popup.Initialize(7);
    popup.Show();
    Tap("NoThanks");
    popup.Hide();
    popup.Show();
    // The buttons must not come back within this limit, although the popup was shown again after
    // the choice.
    EXPECT_FALSE(StepUntil([] { return CanTap("NoThanks") || CanTap("TakeDouble"); }, 3));
    popup.Show();
    EXPECT_FALSE(popup.IsVisible());
    // 240 from the first chest plus 7. The popup was shown three times for the second one, so
    // paying on each show would give more.
    EXPECT_EQ(Data::GetCrusherCoins(), 247);
}

TEST_F(FlowsTest, TheBossMiniGameAppliesOnceWhenTappedWhileItWaitsForTheBadSlot)
{
    _config->SecondFinishConfig.MiniGameDisposeDelay = 0.5f;
    _config->MiniGamesConfig.SecondFinishSettings.Values = {1, 2, 3, 4, 5};
    LaunchToMenu();
    Screens().ShowPanelByType(GAMEPLAY_PANEL, PreviousPanel::Hide);

    // Taps at every phase of the swing, and at last none.
    for (int round = 1; round <= 6; ++round) {
        Hud().ShowSecondFinishMiniGame([this] { ++_completions; });
        // Waits 0.3, 0.6 and so on up to 1.8 seconds, so that each round's tap meets the swing at
        // another point. The sixth round has no tap and must finish by itself.
        StepSeconds(0.3 * round);
        // A round that has already completed is not tapped, as its mini game may be gone and the
        // lookup would have nothing to return.
        if (round < 6 && _completions < round)
            engine::Scene::Find("FinishMiniGame")->RequireComponent<InputHandler>().OnPointerUp({});
        // Long enough for the game to finish, and for a wrong second completion to show up in the
        // count.
        StepSeconds(3);
        EXPECT_EQ(_completions, round);
    }
}

TEST_F(FlowsTest, RateUsComesBackWhileUnratedAndAlwaysLiftsItsLock)
{
    _config->OffersSettings.RateUsSettings = {2, 1, 4, 3, 0.2f, 0.2f};
    LaunchToMenu();
    // One entry per win: the popup is closed, then rated with two stars and closed again, and on
    // the third win it does not appear.
    const std::vector<std::vector<const char*>> answers{{"Close"}, {"Star2", "CloseThanks"}, {}};
    for (const std::vector<const char*>& taps : answers) {
        const int level = Levels().CurrentLevelIndex();
        Play();
        Win();
        // The lock is held exactly when the popup is up. Were it left on after the taps, app-open
        // ads would stay blocked.
        EXPECT_EQ(UIStateListner::LockAppOpenInter, !taps.empty());
        for (const char* button : taps)
            Tap(button);
        ASSERT_TRUE(Reaches(LEVEL_COMPLETE_PANEL));
        EXPECT_FALSE(UIStateListner::LockAppOpenInter);
        EXPECT_EQ(Levels().CurrentLevelIndex(), level + 1);
        LoadNext();
    }
    // Three wins but two popups, and the rating kept is the 2 from the second.
    EXPECT_EQ(Data::RateUsShowCount(), 2);
    EXPECT_EQ(Data::RateUsRate(), 2);
    EXPECT_FALSE(Data::IsRateUsShowed());
}

TEST_F(FlowsTest, WithoutTheStoreAWinGoesStraightOn)
{
    _config->OffersSettings.RateUsSettings.ShowRateUsOnLevel = 2;
    device::Profile::Set("store_review", false);
    LaunchToMenu();
    Play();
    Win();
    EXPECT_TRUE(Reaches(LEVEL_COMPLETE_PANEL));
    EXPECT_TRUE(TakeError("")) << "the review manager's failure is logged";
    // An attempt that failed for want of the store does not count as a show.
    EXPECT_EQ(Data::RateUsShowCount(), 0);
}

TEST_F(FlowsTest, ASplashRunsEveryContinuationAndACountdownOnlyItsLast)
{
    _config->AdsConfig.DelayBeforeInterstitial = 1;
    LaunchToMenu();
    std::string calls;
    // Builds a callback that adds its letter to the shared string; the letter is captured by
    // value, since the parameter is gone when the callback runs.
    const auto note = [&](char name) { return [&calls, name] { calls += name; }; };
    Screens().ShowPanelByType(INTERSTITIAL, PreviousPanel::Hide);
    auto& panel = dynamic_cast<UIInterstitialPanel&>(*Screens().CurrentPanel());
    panel.ShowInterSplashScreen(note('a'));
    panel.ShowInterSplashScreen(note('b'));
    // With a delay of one second, nothing may have run at 0.9, and both continuations must have
    // run, in order, at 1.1.
    StepSeconds(0.9);
    EXPECT_EQ(calls, "");
    StepSeconds(0.2);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(panel.IsVisible());
    // The splash hides itself without telling the service, so the panel stays the current one and
    // can be used again below.
    EXPECT_EQ(Screens().CurrentPanel(), &panel);

    panel.ShowTimerPanel(note('c'));
    // The second countdown replaces the first one's callback, so c is dropped and d alone runs.
    panel.ShowTimerPanel(note('d'));
    StepSeconds(1.1);
    Service<ResourcesService>().GetGameConfig().AdsConfig.DelayBeforeInterstitial = 0;
    // With no delay the continuation runs inside the call: e is there without another step.
    panel.ShowInterSplashScreen(note('e'));
    EXPECT_EQ(calls, "abde");
}

TEST_F(FlowsTest, AResumeDuringAnUnlockGrantsTheItemOnceAndReopensTheShop)
{
    Data::SetCoins(100000);
    LaunchWithAds();
    Tap("Shop");
    Tap("NextPage");
    Tap("Unlock");
    // Taken before the resume, so that comparing with it at the end reveals an item granted twice.
    const std::string purchases = Data::PurchasesJSON();
    // The purchase is already stored, but the old creature is still selected: the unlock is under
    // way, which is the moment the resume has to hit. After it the new creature is selected, and
    // its name fits the stored record.
    ASSERT_EQ(Data::SelectedCreatureName(), "Snake 1");
    Resume();
    EXPECT_FALSE(UIShopPanel::Instance()->IsActive());
    EXPECT_EQ(purchases, fmt::format(R"({{"Items":["Snake 1","{}"]}})", Data::SelectedCreatureName()));
    SitThroughResumeAd();
    EXPECT_TRUE(UIShopPanel::Instance()->IsActive());
    EXPECT_EQ(Data::PurchasesJSON(), purchases);
}

TEST_F(FlowsTest, TheScreensThatNoFlowOpensWorkWhenOpened)
{
    LaunchToMenu();
    // Opens a screen by hand, since no flow does: clears the current panel, gives the screen the
    // state machine, and expects its button to lead to the menu. The screen is disposed before its
    // object is destroyed.
    const auto tapThrough = [](ScreenBase& screen, std::string_view button) {
        Screens().HideCurrentPanel();
        screen.Init(&GameBootstrapper::Instance()->GetGameStateMachine());
        Tap(button);
        EXPECT_TRUE(Reaches(MAIN_MENU_PANEL)) << button;
        screen.Dispose();
        screen.Host().Destroy();
    };
    tapThrough(Service<GameObjectsService>().LoadScreen<LoseScreen>(), "Restart");
    tapThrough(Service<GameObjectsService>().LoadScreen<VictoryScreen>(), "Next");

    Screens().ShowPanelByType(TUTORIAL, PreviousPanel::Hide);
    auto& hints = dynamic_cast<TutorialScreen&>(*Screens().CurrentPanel());
    hints.ShowTutorialStep(TutorialType::Blob);
    StepSeconds(1);
    EXPECT_TRUE(IsVisible("EAT TO GROW!"));
    hints.HideCurrent();
    StepSeconds(1);
    EXPECT_FALSE(IsVisible("EAT TO GROW!"));
    // No hint is kept under None, so asking for it throws instead of showing an empty one.
    EXPECT_THROW(hints.ShowTutorialStep(TutorialType::None), std::out_of_range);
}

TEST_F(FlowsTest, LeavingTheSceneWithTheSettingsOpenGivesTheBannerBack)
{
    // Banner availability serves as the sign of who holds the banner: while the settings are open
    // there is none to be had.
    const auto hasBanner = [] { return sdk::HalvorenAdvertising::IsAdAvailable(sdk::AdType::Banner, "any"); };
    LaunchToMenu();
    ASSERT_TRUE(StepUntil(hasBanner));
    Tap("Settings");
    EXPECT_FALSE(hasBanner());
    // Launches again without closing the settings, so the release has to come from the popup being
    // torn down with its scene.
    Launch();
    EXPECT_TRUE(StepUntil(hasBanner));
}

} // namespace
} // namespace game
