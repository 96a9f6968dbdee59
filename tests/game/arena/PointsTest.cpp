/*
 * Plays the arena in a running game and checks what its pads and chests do to the currency, the
 * popup or panel on screen and the saved state. Where a case needs a level, a price or an ad
 * setting, it is prepared before the arena opens; then the player is moved by teleport or drag and
 * time is stepped so that the game can react. The two static LockAppOpenInter flags are shared
 * with the game, so raising one changes what later resumes show.
 */
#include "device/Profile.h"
#include "engine/scene/Loop.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/points/CrusherRewardChest.h"
#include "game/arena/points/CrusherSellBonesPoint.h"
#include "game/arena/points/CrusherUpgradesPoint.h"
#include "game/arena/ui/CrusherUIStateListner.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/services/AdsService.h"
#include "game/ui/screens/UIStateListner.h"

namespace game {
namespace {

using engine::CanvasProbe;
using ArenaPoints = test::ArenaTest;

// The expected counts fit a step of the load divided by 12, rounded up. 13 bones go 2 at a time,
// so 7 ticks; 100 go 9 at a time, and 12 ticks would cover 108.
TEST_F(ArenaPoints, ALoadIsSoldInAtMostTwelveTicks)
{
    OpenAndPlay();
    int ticks = 0;
    // The comparison adds 1 for a change of CrusherCoins and 0 for another currency. The loop
    // zeroes the count after SetBones, so that a case sees the ticks of its own sale.
    TinyPlayerData::OnAnyCurrencyChanged.Subscribe(
        this, [&](CurrencyType type, int) { ticks += type == CurrencyType::CrusherCoins; });
    for (const auto& [bones, expectedTicks] : {std::pair{0, 0}, {12, 12}, {13, 7}, {100, 12}}) {
        const int coins = TinyPlayerData::GetCrusherCoins();
        SetBones(bones);
        ticks = 0;
        Teleport(Arena().SellBonesPoint()->Host().Position());
        StepSeconds(2.5);
        Teleport(HOME);
        EXPECT_EQ(ticks, expectedTicks) << bones;
        EXPECT_EQ(TinyPlayerData::GetCrusherCoins() - coins, 5 * bones);
    }
    // The four loads hold 125 bones together, yet this stands at 4 after four stays on the pad, so
    // it does not count bones.
    EXPECT_EQ(TinyPlayerData::BonesSoldCount(), 4);

    SetBones(12);
    Teleport(Arena().SellBonesPoint()->Host().Position());
    Teleport(HOME);
    StepSeconds(2);
    EXPECT_EQ(TinyPlayerData::GetBones(), 11) << "leaving ends the sale";
}

TEST_F(ArenaPoints, UpgradesAreBoughtUpToTheTopLevel)
{
    const int top = CrusherUpgradesConfig::MaxLevel(CrusherUpgrades::Speed);
    // One level below the top with exactly the price in hand, a single purchase must both reach
    // the top and empty the purse. GetPrice is given no level, so the level is stored first.
    TinyPlayerData::SetLevel(CrusherUpgrades::Speed, top - 1);
    TinyPlayerData::SetCurrency(CurrencyType::CrusherCoins, CrusherUpgradesConfig::GetPrice(CrusherUpgrades::Speed),
                                CurrencyNotice::Silent);
    OpenAndPlay();
    Teleport(Arena().UpgradesPoint()->Host().Position());
    Teleport(HOME);
    StepSeconds(1);
    EXPECT_FALSE(IsUp(UIPopupType::CRUSHER_UPGRADES));

    Teleport(Arena().UpgradesPoint()->Host().Position());
    StepSeconds(1.2);
    Tap("SpeedUpgrade");
    EXPECT_EQ(engine::Preferences::GetInt("UpgradeLevel_Speed"), top);
    EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), 0);
    EXPECT_FALSE(CanvasProbe::FindTappable("SpeedUpgradeAd"));
    EXPECT_FALSE(CanvasProbe::FindTappable("CapacityUpgrade"));
}

TEST_F(ArenaPoints, ABodyOverAPadStandsOnItWhileTheHeadIsPastTheRim)
{
    OpenAndPlay();
    Drag({60, 0});
    ASSERT_TRUE(StepUntil([] { return Player().Host().Position().x > 6; }, 5));
    Lift();
    StepSeconds(1);
    const engine::Vector3 head = Player().Host().Position();
    const engine::Vector3 pad = Arena().UpgradesPoint()->Host().Position();
    // 2.2 is just past 1.85 + 0.3 = 2.15, the drawn rim plus the head's drawn offset, so the head
    // alone cannot account for the popup.
    EXPECT_GT(engine::Distance(engine::Vector2(head.x, head.z), engine::Vector2(pad.x, pad.z)), 2.2f);
    EXPECT_TRUE(IsUp(UIPopupType::CRUSHER_UPGRADES));
}

// The circle drawn reaches 1.85 from its centre, rim included; the head is drawn about 0.3 out from its own.
TEST_F(ArenaPoints, AHeadDrawnOverTheRimStandsOnThePad)
{
    OpenAndPlay();
    const engine::Vector3 pad = Arena().UpgradesPoint()->Host().Position();
    // 2.05 lies within that sum of 2.15 and 2.6 clearly beyond it. The second case expects no
    // popup, so the one opened by the first has to close while the player is at home.
    for (const auto& [distance, isOn] : {std::pair{2.05f, true}, {2.6f, false}}) {
        // From home, so that the body trails away from the pad.
        Teleport(pad - engine::Vector3(distance, 0, 0));
        StepSeconds(1.2);
        EXPECT_EQ(IsUp(UIPopupType::CRUSHER_UPGRADES), isOn) << distance;
        Teleport(HOME);
        StepSeconds(0.5);
    }
}

TEST_F(ArenaPoints, AnUpgradeWaitsForAnAdThatComesLate)
{
    device::Profile::Set("ad_fill", false);
    OpenAndPlay();
    Teleport(Arena().UpgradesPoint()->Host().Position());
    StepSeconds(2);
    ASSERT_TRUE(IsUp(UIPopupType::CRUSHER_UPGRADES));
    EXPECT_FALSE(CanvasProbe::FindTappable("CapacityUpgradeAd"));
    // The player never leaves the pad, so the ad button has to turn up in a popup that opened
    // without it.
    device::Profile::Set("ad_fill", true);
    EXPECT_TRUE(StepUntil([] { return CanvasProbe::FindTappable("CapacityUpgradeAd").has_value(); }, 90));
}

TEST_F(ArenaPoints, ComingHomeBringsAnInterstitialButSettingOutDoesNot)
{
    engine::Preferences::SetInt("CrusherCurrenLevelIndex", 1);
    TinyPlayerData::SetIsBackToCoreTutorialShowed(true);
    OpenAndPlay();
    // Without an interstitial ready to show, its absence on the way out would prove nothing.
    ASSERT_TRUE(StepUntil([] { return Service<AdsService>().IsCanShowInterstitial("meta_base_comeback"); }, 90));
    const auto isCountingDown = [] { return Screens().CurrentPanelType() == UIPanelType::INTERSTITIAL; };

    Drag({0, 50});
    ASSERT_TRUE(StepUntil([] { return Player().Host().Position().z > 4; }, 3));
    EXPECT_FALSE(isCountingDown());
    Lift();
    Drag({0, -50});
    ASSERT_TRUE(StepUntil(isCountingDown, 2));
    EXPECT_GT(Player().Host().Position().z, 0);
}

TEST_F(ArenaPoints, ASecondChestWaitsForTheFirstRewardToBeClaimed)
{
    RemoveBudgets();
    OpenAndPlay();
    EatEveryone();
    // Chests take a moment to come up after the last creature is eaten; the search below has to
    // find both.
    StepSeconds(2.5);
    for (const CrusherRewardChest* chest : engine::Scene::FindComponents<CrusherRewardChest>())
        Teleport(chest->Host().Position());

    // As the resume interstitial does it.
    Screens().HideCurrentPopup();
    Step(5);
    Screens().ShowPopup(UIPopupType::DOUBLE_CURRENCY);

    Tap("NoThanks");
    // The rewards are 70 and 200. The second is paid by its own NoThanks, after the first is
    // claimed, which makes 270.
    ASSERT_TRUE(StepUntil([] { return TinyPlayerData::GetCrusherCoins() == 70; }, 5));
    Tap("NoThanks");
    EXPECT_TRUE(StepUntil([] { return TinyPlayerData::GetCrusherCoins() == 270; }, 5));
}

TEST_F(ArenaPoints, AnOpenedChestPaysOnceWhenThePlayerPausesOrLeaves)
{
    RemoveBudgets();
    OpenAndPlay();
    EatEveryone();
    StepSeconds(2.5);
    Teleport(Building(0).Host().Position());
    engine::Application::SetPaused(true);
    EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), 70);
    // Raised before the resume so that no app-open ad covers the popup tapped next. That tap
    // closes the popup but adds nothing, as the pause has already paid the 70.
    CrusherUIStateListner::LockAppOpenInter = true;
    engine::Application::SetPaused(false);
    Tap("NoThanks");
    ASSERT_TRUE(StepUntil([] { return !IsUp(UIPopupType::DOUBLE_CURRENCY); }, 5));
    EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), 70);

    Teleport(Building(1).Host().Position());
    Open();
    EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), 270);
    EXPECT_TRUE(engine::Scene::FindComponents<CrusherRewardChest>().empty());
}

TEST_F(ArenaPoints, AnUnopenedChestComesBackWithItsRewardUntilItIsPaid)
{
    RemoveBudgets();
    OpenAndPlay();
    EatEveryone();
    const auto chests = [] { return engine::Scene::FindComponents<CrusherRewardChest>().size(); };
    // Building 1 pays 200 first and building 0 then adds 70, so a restored reward has to belong to
    // its building and not to a place in a queue.
    for (const auto& [building, coins, left] : {std::tuple{1, 200, 2u}, {0, 270, 1u}}) {
        // Left each time before a chest is opened, the first time even before the chests have come up.
        Open();
        EXPECT_EQ(chests(), left);
        Teleport(Building(building).Host().Position());
        Tap("NoThanks");
        ASSERT_TRUE(StepUntil([] { return !IsUp(UIPopupType::DOUBLE_CURRENCY); }, 5));
        EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), coins);
    }
    Open();
    EXPECT_EQ(chests(), 0u);
    EXPECT_EQ(TinyPlayerData::GetCrusherCoins(), 270);
    EXPECT_EQ(TinyPlayerData::Coins(), 270);
}

TEST_F(ArenaPoints, AResumeDoesNotBreakTheWayToTheNextArena)
{
    RemoveBudgets();
    OpenAndPlay();
    ASSERT_TRUE(StepUntil([] { return Service<AdsService>().IsCanShowAppOpenInterstitial("app_open_placement"); }));
    EatEveryone();
    Teleport(Arena().NextLevelPoint()->Host().Position());
    Tap("NextArena");
    EXPECT_EQ(engine::Preferences::GetInt("CrusherCurrenLevelIndex"), 1);
    EXPECT_EQ(Journaled("meta_complete_level").size(), 1u);

    const auto resume = [] {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    };
    resume();
    ASSERT_TRUE(StepUntil([] { return IsIn<CrusherMainMenuState>(); }, 2));
    EXPECT_EQ(Screens().CurrentPanelType(), UIPanelType::MAIN_MENU_PANEL);
    EXPECT_EQ(Status().LevelIndex, 1);
    // In the menu the same resume does bring the ad, so an ad was there to be held back during the
    // change of arena.
    resume();
    EXPECT_EQ(Screens().CurrentPanelType(), UIPanelType::APP_OPEN);
}

TEST_F(ArenaPoints, OnlyTheArenasOwnFlagHoldsBackItsResumeAd)
{
    OpenAndPlay();
    ASSERT_TRUE(StepUntil([] { return Service<AdsService>().IsCanShowAppOpenInterstitial("app_open_placement"); }));
    const auto resume = [] {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    };
    CrusherUIStateListner::LockAppOpenInter = true;
    resume();
    EXPECT_EQ(Screens().CurrentPanelType(), UIPanelType::GAMEPLAY_PANEL);

    // The arena's flag is lowered first; left up, it would hold back the ad itself and the other
    // flag would be tested for nothing.
    CrusherUIStateListner::LockAppOpenInter = false;
    UIStateListner::LockAppOpenInter = true;
    resume();
    EXPECT_EQ(Screens().CurrentPanelType(), UIPanelType::APP_OPEN);
}

} // namespace
} // namespace game
