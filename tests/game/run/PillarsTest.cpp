/*
 * Runs a creature into a finish of pillar rows and checks where it stops, what that costs and
 * pays, and how the boss behind the rows is beaten. The fixture sets the tuning, StartRun opens
 * the level, steers to a lane and steps to the finish line, and the tests then wait for a stop,
 * the mini-game or a win. Expected numbers follow from the constructor's values and from the rows
 * and growth in StartRun, so changing one of these shifts many of them. Stored progress has to be
 * set before the run that reads it.
 */
#include "RunTest.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/common/CollisionHandler.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/creature/limbs/Limb.h"
#include "game/creature/view/CreatureHead.h"
#include "game/run/pillars/BossAnimationController.h"
#include "game/run/pillars/BossPlatformController.h"
#include "game/run/pillars/Bullet.h"
#include "game/run/pillars/HighScoreMarkController.h"
#include "game/run/pillars/MoneyEffectsController.h"
#include "game/run/pillars/PillarController.h"
#include "game/run/pillars/SegmentController.h"
#include "game/services/Vfx.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/UIGamePlayPanel.h"

using namespace game;

namespace {

/// The four rows have 8, 12, 18 and 27 hit points until the boss has been reached.
class PillarsTest : public test::RunTest {
protected:
    static constexpr int PILLAR_COINS = 10;
    static constexpr int BOSS_COINS = 303;

    PillarsTest()
    {
        SecondFinishConfig& tuning = _config->SecondFinishConfig;
        tuning.FinishInitialHealthPoints = {8, 10};
        tuning.CoinsCountForDestroyedPillar = PILLAR_COINS;
        tuning.BossReward = BOSS_COINS;
        // The values are equal, so the mini-game adds 7 whichever of them it picks.
        _config->MiniGamesConfig.SecondFinishSettings.Values = {7, 7, 7, 7, 7};
        _config->AdsConfig.EnableAdsInCoreAfterLevelIndex = 1000;
    }

    /// Up to the finish line, from where the creature runs on by itself at `x`.
    void StartRun(int level, float x = 0)
    {
        Open(ReadLevel(R"({"length": 10, "finish": {"kind": "pillars", "rows": 4, "growth": 1.5}})"), level);
        // Taken after Open, because Earned counts the coins of this run alone and a test may start
        // several.
        _startCoins = TinyPlayerData::Coins();
        Hold();
        const CreatureMovementConfig& movement = *Body().MovementConfig();
        // The finger moves sideways from the centre, where Hold pressed, by a share of the screen
        // that grows with x. Road width and torque speed are divided out so that x stays a road
        // position.
        engine::Input::Move(engine::Screen::Size() *
                            engine::Vector2(0.5f + x / (movement.RoadWidth * movement.TorqueSpeed), 0.42f));
        // The finger stays down until the creature has lost its controller, which marks the finish
        // line here. Letting go earlier would end the steering before the lane is reached.
        ASSERT_TRUE(StepUntil([] { return !Player()->CreatureController(); }));
        LetGo();
    }

    /// One that breaks every row.
    void StartStrongRun(float x = 0)
    {
        TinyPlayerData::SetDamageUpgradesCount(5);
        StartRun(80, x);
    }

    static bool Stops()
    {
        // Two checks in a row must see the same z. The 0 it starts from cannot match, because the
        // creature is well past the start by then.
        return StepUntil([z = 0.0f]() mutable { return std::exchange(z, Position().z) == Position().z; });
    }
    static bool ReachesMiniGame()
    {
        return StepUntil([] { return engine::Time::Scale() < 1; });
    }
    bool Wins()
    {
        // Nothing sets _wins back, so this waits for the first win of a test and would return at
        // once for a second.
        return StepUntil([this] { return _wins > 0; });
    }
    int Earned() const { return TinyPlayerData::Coins() - _startCoins; }
    static float RowZ(int row) { return All<SegmentController>().at(row)->Host().Position().z; }
    static float MarkZ() { return All<HighScoreMarkController>().at(0)->Host().Position().z; }
    static std::vector<int> MiddleLane()
    {
        std::vector<int> healthPoints;
        for (const SegmentController* row : All<SegmentController>())
            healthPoints.push_back(row->Pillars()[1]->HealthPoints());
        return healthPoints;
    }

    int _startCoins = 0;
};

} // namespace

TEST_F(PillarsTest, EachVolleyCostsALevelAndTheStopIsAWinAfterTheUpgradeOffer)
{
    // Level 25 has 24 levels to spend before it is down to 1. The first two rows take 8 + 12 = 20
    // of them, and the last 4 leave the third row at 18 - 4 = 14.
    StartRun(25);
    EXPECT_EQ(MiddleLane(), (std::vector{8, 12, 18, 27}));
    EXPECT_TRUE(StepUntil([] { return engine::Scene::FindComponent<MoneyEffectsController>() != nullptr; }, 4));
    ASSERT_TRUE(StepUntil([] { return Position().z > RowZ(2) - 3; }));
    const float z = Position().z;
    Step();
    EXPECT_GT(Position().z - z, 1.2f * Body().MovementConfig()->ForwardSpeed * engine::Time::STEP) << "it speeds up";

    ASSERT_TRUE(Stops());
    EXPECT_EQ(CreatureLevel(), 1);
    EXPECT_EQ(MiddleLane(), (std::vector{0, 0, 14, 27}));
    EXPECT_EQ(Earned(), 2 * PILLAR_COINS);
    EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), 2);

    // Long enough for the effects to end and the offer to come up. The win is held back until the
    // offer is declined below.
    StepSeconds(8);
    const auto fill = [](int lane) {
        const auto& pillar = All<SegmentController>()[2]->Pillars()[lane]->Host();
        return pillar.GetComponentInChildren<engine::MeshRenderer>()->SharedMaterial()->GetFloat(
            engine::PropertyId::Fill);
    };
    // The lane that was shot at has 14 of 18 points left, about 0.78, while its neighbour in the
    // same row is untouched.
    EXPECT_LT(fill(1), 0.9f);
    EXPECT_EQ(fill(0), 1);
    EXPECT_TRUE(engine::Scene::FindComponents<Vfx>().empty()) << "an effect was never retired";
    EXPECT_EQ(_wins, 0);
    ASSERT_TRUE(engine::CanvasProbe::Tap("NoThanks"));
    EXPECT_TRUE(Wins());
}

TEST_F(PillarsTest, TheMarkOnlyMovesForwardButEveryStopIsStored)
{
    // Each run stops at row 2. A mark stored at 3 stays where it is, yet the stored index still
    // drops to 2, so the mark and the stored value can differ after a stop.
    const struct {
        int stored, markAfterStop;
    } cases[] = {{0, 2}, {1, 2}, {3, 3}};
    for (const auto& [stored, markAfterStop] : cases) {
        SCOPED_TRACE(stored);
        TinyPlayerData::SetLastFinishPillarIndex(stored);
        StartRun(25);
        EXPECT_EQ(All<HighScoreMarkController>().size(), stored > 0 ? 1 : 0);
        ASSERT_TRUE(Stops());
        StepSeconds(1);
        EXPECT_EQ(MarkZ(), RowZ(markAfterStop));
        EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), 2);
    }

    // Four rows have the indices 0 to 3, so a stored 4 must be ignored instead of being used to
    // look up a row.
    TinyPlayerData::SetLastFinishPillarIndex(4);
    StartRun(1);
    EXPECT_TRUE(All<HighScoreMarkController>().empty()) << "there is no such row";
}

TEST_F(PillarsTest, NoLineLeadsThroughAWholeRowEvenAtFullSpeed)
{
    TinyPlayerData::SetFinishCompleteCounter(1);
    // The lines alternate between the sides and move outwards in steps of 0.15: 0, -0.15, 0.3 and
    // so on up to 3.
    for (int i = 0; i <= 20; ++i) {
        const float x = 0.15f * float(i) * (i % 2 == 0 ? 1.0f : -1.0f);
        SCOPED_TRACE(x);
        StartRun(2, x);
        float farthest = 0;
        // Ends on the first step without progress and leaves that step's z in farthest. The
        // equality half a second later would therefore catch a creature that is still moving back.
        ASSERT_TRUE(StepUntil([&] { return std::exchange(farthest, Position().z) >= Position().z; }));
        EXPECT_NEAR(Position().x, x, 0.05f);
        EXPECT_LT(farthest, RowZ(0) - 1);
        StepSeconds(0.5);
        EXPECT_EQ(Position().z, farthest) << "it bounced off";
        EXPECT_FALSE(Body().View().Head().Host().RequireComponent<engine::Animator>().GetBool("IsShouldOpenMouth"));
    }
}

TEST_F(PillarsTest, GrazingThePillarsBesideAGapOnlyPushes)
{
    // A line at 1.1 touches the pillars beside the gap. Getting as far as the mini-game shows that
    // the touch did not stop the run, and x below 1 shows that it pushed.
    StartStrongRun(1.1f);
    ASSERT_TRUE(ReachesMiniGame());
    EXPECT_LT(Position().x, 1);
}

TEST_F(PillarsTest, AStopEndsTheLevelEvenWithoutTheGamePlayPanel)
{
    // The tuning has two entries, so a counter of 9 lies past its end and the last entry, 10, is
    // used. Growth by 1.5 then drops fractions: 10, 15, 22, 33.
    TinyPlayerData::SetFinishCompleteCounter(9);
    StartRun(1);
    const engine::GameObject& moneyBar = engine::Scene::FindComponent<UIGamePlayPanel>()->MoneyBarRoot();
    EXPECT_TRUE(moneyBar.IsActiveSelf());
    Service<ScreenService>().HideCurrentPanel();
    EXPECT_TRUE(Wins());
    EXPECT_FALSE(moneyBar.IsActiveSelf()) << "it would still be up in the next level";
    EXPECT_EQ(MiddleLane(), (std::vector{10, 15, 22, 33})) << "the last tuning holds, and level 1 throws nothing";
}

TEST_F(PillarsTest, TheBossIsCountedOnceAndPaysInFull)
{
    TinyPlayerData::SetLastFinishPillarIndex(2);
    StartStrongRun();
    ASSERT_TRUE(StepUntil([] { return Position().z > RowZ(3); }));
    const int levelLeft = CreatureLevel();
    ASSERT_TRUE(ReachesMiniGame());
    // Enters the boss trigger a second time by hand. Without a guard against that, the counter,
    // the reward and the journal entry below would double.
    All<BossPlatformController>().at(0)->BossTrigger().OnEnterTrigger.Raise(
        Player()->Host().RequireComponent<engine::Collider>());

    ASSERT_TRUE(Wins());
    EXPECT_EQ(CreatureLevel(), levelLeft + 7) << "the last row ends the throwing, and the mini-game adds its value";
    EXPECT_EQ(TinyPlayerData::FinishCompleteCounter(), 1);
    EXPECT_EQ(TinyPlayerData::LastFinishPillarIndex(), 0);
    EXPECT_EQ(Earned(), 4 * PILLAR_COINS + BOSS_COINS);
    EXPECT_EQ(Journaled("monster_achieved").size(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(engine::Scene::FindComponents<Vfx>().empty()) << "an effect was never retired";
}

TEST_F(PillarsTest, TheBossIsBeatenAndPaysEvenWithoutTheGamePlayPanel)
{
    StartStrongRun();
    // The panel goes before the mini-game begins, so the boss has to be beaten without it. The
    // next test hides it when the mini-game is already running.
    Service<ScreenService>().HideCurrentPanel();
    ASSERT_TRUE(Wins());
    EXPECT_EQ(Earned(), 4 * PILLAR_COINS + BOSS_COINS);
}

TEST_F(PillarsTest, TheCreatureWaitsBeforeTheBossWhileAnotherPanelHidesTheMiniGame)
{
    StartStrongRun();
    ASSERT_TRUE(ReachesMiniGame());
    Service<ScreenService>().HideCurrentPanel();
    // Far longer than the mini-game needs, so a creature that went on without the panel would have
    // reached the boss or fallen by now.
    StepSeconds(30);
    EXPECT_LT(Position().z, All<BossAnimationController>().at(0)->Host().Position().z - 3);
    EXPECT_GT(Position().y, 0);

    Service<ScreenService>().ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide);
    EXPECT_TRUE(Wins());
}

TEST_F(PillarsTest, TheBossChangesIdlesUntilTheRunTakesItThroughItsStates)
{
    Open(ReadLevel(R"({"length": 10, "finish": {"kind": "pillars", "rows": 1}})"), 20);
    const auto& animator = All<BossAnimationController>().at(0)->Host().RequireComponent<engine::Animator>();
    std::vector<std::string> clips;
    const auto watch = [&] {
        if (clips.empty() || clips.back() != animator.CurrentClip())
            clips.push_back(animator.CurrentClip());
        return _wins > 0;
    };
    StepSeconds(1);
    // No win can come before the run starts, so this uses up its whole time, and the result is
    // left unchecked on purpose of collecting clips.
    StepUntil(watch, 29);
    EXPECT_GE(clips.size(), 5);
    EXPECT_LE(clips.size(), 7);

    Hold();
    ASSERT_TRUE(StepUntil(watch));
    // Drops the idle clips, whose number varies. If "Scared" never played, find returns the end,
    // the list becomes empty and the comparison fails.
    clips.erase(clips.begin(), std::ranges::find(clips, "Scared"));
    EXPECT_EQ(clips, (std::vector<std::string>{"Scared", "Angry", "Squeezed", "Pop", "SqueezedIdle"}));
}

TEST_F(PillarsTest, AVolleySpreadsAndItsBulletsGoWithTheirLevelWithoutExploding)
{
    TinyPlayerData::SetProjectilesBirfucationUpgradesCount(4);
    StartStrongRun();
    ASSERT_TRUE(StepUntil([] { return !engine::Scene::FindComponents<Bullet>().empty(); }));
    const auto volley = engine::Scene::FindComponents<Bullet>();
    ASSERT_EQ(volley.size(), 4);
    Step(20);
    const auto at = [&](int index) { return volley[index]->Host().Position(); };
    // Bullets 0 and 2 lie apart sideways, 3 and 1 in height. Equal distances mean that the four
    // form an even cross.
    EXPECT_GT(at(0).x - at(2).x, 0.4f);
    EXPECT_NEAR(at(3).y - at(1).y, at(0).x - at(2).x, 0.001f);

    // The level is replaced while the bullets are in flight. Inactive ones are searched too, so a
    // bullet that was merely switched off would count as left over.
    LoadNext();
    Step(2);
    EXPECT_TRUE(engine::Scene::FindComponents<Bullet>(engine::Search::IncludeInactive).empty());
    EXPECT_TRUE(engine::Scene::FindComponents<Vfx>().empty());
}

TEST_F(PillarsTest, LegsStayOnTheBody)
{
    TinyPlayerData::SetPurchasesJSON(R"({"Items": ["Snake 1", "Lizard 1"]})");
    TinyPlayerData::SetSelectedCreatureName("Lizard 1");
    StartStrongRun();
    const auto limbs = Player()->Host().GetComponentsInChildren<Limb>();
    ASSERT_FALSE(limbs.empty());
    const auto isOnBody = [](const Limb* limb) {
        return std::ranges::any_of(Body().Model().Nodes(), [&](const Node& node) {
            return engine::Distance(node.Position, limb->Host().Position()) < 1;
        });
    };
    // Stops at the win or at the first limb that has no body node within a distance of 1. Both
    // satisfy the assertion, so the check of _wins tells them apart.
    ASSERT_TRUE(StepUntil([&] { return _wins > 0 || !std::ranges::all_of(limbs, isOnBody); }));
    EXPECT_EQ(_wins, 1) << "a leg came off at z = " << Position().z;
}
