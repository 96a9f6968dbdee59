/*
 * Plays short levels made of a few track pieces and checks what they do to the creature's
 * position, level and life. Most tests open a level, run to a given z and compare there, so the z
 * values in the JSON and in the checks belong together. Loops reopen the level with shifted
 * positions, because being trapped or thrown off the road depends on the exact place of contact.
 * They lift the finger before the next round, which would otherwise start with it still down.
 */
#include "RunTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/run/enemies/EnemiesService.h"
#include "game/run/enemies/SnakeEnemy.h"
#include "game/run/obstacles/PlayEffectOnCollision.h"
#include "game/run/track/RotationElement.h"
#include "game/run/track/TriggersSequence.h"
#include "game/run/tutorial/TutorialElement.h"
#include "game/services/ShopController.h"
#include "game/ui/panels/UIGamePlayPanel.h"

using namespace game;
using TrackTest = test::RunTest;

// Starting from 1, the three pieces of food give 2, 3 and 4. Then come 4 * 3 = 12, 12 - 2 = 10, 10
// / 3 = 3 without the fraction, and 3 + 5 = 8. The food at x = 2 is off the line and adds nothing,
// and the last pair stands slightly off centre, so the creature passes close to both signs but
// must trigger one.
TEST_F(TrackTest, FoodAndGatesActOnceEachAndNeighbouringGatesNeverBoth)
{
    Open(LevelOf(R"({"piece": "food", "z": 5, "count": 3}, {"piece": "food", "z": 5, "x": 2},
                    {"piece": "gates", "z": 15, "signs": ["x3"]}, {"piece": "gates", "z": 20, "signs": ["-2"]},
                    {"piece": "gates", "z": 25, "signs": ["/3"]},
                    {"piece": "gates", "z": 30, "x": 0.1, "signs": ["+5", "+50"]})"));
    std::vector<int> levels;
    Player()->OnLevelChanged.Subscribe(this, [&](int level) { levels.push_back(level); });
    ASSERT_TRUE(RunTo(35));
    EXPECT_EQ(levels, (std::vector{2, 3, 4, 12, 10, 3, 8}));
    EXPECT_TRUE(Level().Host().GetComponentsInChildren<TriggersSequence>().empty()) << "a passed gate still stands";
}

TEST_F(TrackTest, EveryCrossingPutsTheCreatureBackOnTheRoad)
{
    Open(LevelOf(R"({"piece": "ramp", "z": 5}, {"piece": "hole", "z": 12, "length": 2.6},
                    {"piece": "dash", "z": 25, "path": [[0, 30], [2, 45]]}, {"piece": "hole", "z": 30, "length": 10},
                    {"piece": "pipe", "z": 60}, {"piece": "fallingPipe", "z": 85})",
                 120),
         20);
    // The checkpoints lie behind the crossings: after the ramp and the first hole, after the dash
    // over the long hole, whose path ends at x = 2, and after each of the two pipes.
    for (const auto& [z, x] : {std::pair(20.0f, 0.0f), {52, 2}, {78, 0}, {105, 0}}) {
        ASSERT_TRUE(RunTo(z));
        EXPECT_VECTOR_NEAR(Position(), engine::Vector3(x, Body().MovementConfig()->GroundDistance, z), 0.4f);
    }
    // The pipe has tipped over, so what was its upward axis now points along the road.
    EXPECT_VECTOR_NEAR(All<FallingRotationElement>().at(0)->Host().Up(), engine::Vec::Forward, 0.01f);
}

TEST_F(TrackTest, ADashCarriesACreatureOfAnySizeAtThreeTimesItsSpeed)
{
    for (const int level : {1, 30, 60}) {
        Open(LevelOf(R"({"piece": "dash", "z": 25, "path": [[0, 30], [0, 45]]})"), level);
        ASSERT_TRUE(RunTo(24));
        // Lets go so that the dash alone moves the creature while it is measured.
        LetGo();
        // Measuring starts a little after the entry at 25 and ends at 40, before the path does at
        // 45, so neither end of the dash distorts the speed.
        ASSERT_TRUE(StepUntil([] { return Position().z >= 26; }, 1));
        const double start = engine::Time::Now();
        const float from = Position().z;
        ASSERT_TRUE(StepUntil([] { return Position().z >= 40; }, 2));
        const double speed = (Position().z - from) / (engine::Time::Now() - start);
        EXPECT_NEAR(speed, 3 * Body().MovementConfig()->ForwardSpeed, 2) << level;
    }
}

TEST_F(TrackTest, AWallAndASawHeadOnOnlyPush)
{
    for (const char* piece : {R"({"piece": "wall", "z": 10})", R"({"piece": "saw", "z": 10})"}) {
        Open(LevelOf(piece), 10);
        Hold();
        // Five seconds of pressing against the obstacle. The creature must neither get past it nor
        // lose a level.
        StepSeconds(5);
        EXPECT_NEAR(Position().z, 8, 2) << piece;
        EXPECT_EQ(CreatureLevel(), 10) << piece;
        LetGo();
    }
}

TEST_F(TrackTest, BumpersNeverTrapTheCreatureInPushes)
{
    // The offsets put the creature at the edges of the bumpers and between them, where a push from
    // one can lead straight into another.
    for (const float x : {-3.2f, -3.0f, -0.1f, 0.05f, 0.3f}) {
        Open(LevelOf(R"({"piece": "bumper", "z": 10, "x": -2.8}, {"piece": "bumper", "z": 10, "x": -0.6},
                        {"piece": "bumper", "z": 10, "x": 0.6})"),
             10);
        Player()->Host().SetPosition(Position() + engine::Vector3(x, 0, 0));
        Hold();
        StepSeconds(2);
        LetGo();
        // A push is a movement modifier. Once the finger is up it has to run out instead of being
        // renewed by the next contact.
        EXPECT_TRUE(StepUntil([] { return !Body().Movement().MovementModifier(); }, 2)) << x;
    }
}

TEST_F(TrackTest, ACreatureWedgedBetweenTheKerbAndABigEnemyComesFree)
{
    for (float x = -2.6f; x < -1.7f; x += 0.1f) {
        // The same x is used for the enemy and for the end of its path, so it drives straight
        // ahead and the gap to the kerb stays the same.
        Open(LevelOf(fmt::format(
                 R"({{"piece": "enemy", "z": 20, "x": {0}, "level": 120, "speed": 6, "path": [[{0}, 32]]}})", x)),
             42);
        Player()->Host().SetPosition(Position() + engine::Vector3(-2.9f, 0, 0));
        Hold();
        StepSeconds(5);
        LetGo();
        EXPECT_TRUE(StepUntil([] { return !Body().Movement().MovementModifier(); }, 3)) << x;
    }
}

TEST_F(TrackTest, BouncingOffAWallNeverLeadsOverTheKerb)
{
    // The wall meets the body's wiggle in a different phase each time.
    for (int z = 20; z < 26; ++z) {
        Open(LevelOf(fmt::format(R"({{"piece": "wall", "z": {}, "width": 7}})", z)), 10);
        Player()->Host().SetPosition(Position() + engine::Vector3(-3, 0, 0));
        Hold();
        // Here running out of time is the success: x must not pass -3.2 during the whole wait,
        // from a start at -3.
        EXPECT_FALSE(StepUntil([] { return Position().x < -3.2f; }, 10)) << z;
        LetGo();
    }
}

TEST_F(TrackTest, AHeadThatDropsInAtAHolesFarEdgeDoesNotHangThere)
{
    for (float z = 13; z < 16; z += 0.1f) {
        Open(LevelOf(R"({"piece": "hole", "z": 10, "x": -2, "width": 3})"));
        // At x = 0 the creature runs past the hole, which lies to the left. It is then moved
        // sideways over it, half a unit further on and at its present height.
        ASSERT_TRUE(RunTo(z - 0.5f));
        Player()->Host().SetPosition({-1.5f, Position().y, z});
        // Falling to its end or getting out both count. Hanging at the edge would do neither
        // before the time is up.
        EXPECT_TRUE(StepUntil([] { return IsOver() || Position().z > 20; }, 3)) << z;
        LetGo();
    }
}

TEST_F(TrackTest, ABladeCutsWhereItMeetsTheBodyButOnlyOnScreen)
{
    // The saw sets off as the head passes, and reaches the long body after its delay and a quarter of a second.
    for (const auto& [delay, least, most] : {std::tuple(0.3f, 3, 8), {1.2f, 60, 60}}) {
        SCOPED_TRACE(delay);
        Open(LevelOf(fmt::format(R"({{"piece": "saw", "z": 40, "x": -2.6,
                                     "slide": {{"toX": 2.6, "seconds": 0.7, "wake": 0.1, "delay": {}}}}})",
                                 delay)),
             60);
        ASSERT_TRUE(RunTo(70));
        EXPECT_GE(CreatureLevel(), least);
        EXPECT_LE(CreatureLevel(), most);
        LetGo();
    }
}

TEST_F(TrackTest, SpikesCutToLevelOneAndThenKillOnce)
{
    Open(LevelOf(R"({"piece": "spikes", "z": 10}, {"piece": "spikes", "z": 30})"), 10);
    int deaths = 0;
    Player()->OnPlayerDied.Subscribe(this, [&] { ++deaths; });
    ASSERT_TRUE(RunTo(25));
    EXPECT_EQ(CreatureLevel(), 1);
    // At level 1 there is nothing left to cut, so the second spikes kill and RunTo returns false
    // because the player is gone.
    EXPECT_FALSE(RunTo(35));
    // Leaves time for a second death event, which the count below would show.
    StepSeconds(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(IsOver());
}

TEST_F(TrackTest, AFallSplashesAndLosesButAColliderWithoutAParentDoesNotSplash)
{
    Open(LevelOf(R"({"piece": "hole", "z": 10})"));
    engine::GameObject& water = All<PlayEffectOnCollision>().at(0)->Host();
    const auto& splash = *water.GetComponentInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    auto& stray = engine::GameObject::Create("Stray").AddComponent<engine::BoxCollider>();
    // Raised by hand for a collider that has no parent. The handler must cope with that and leave
    // the splash alone.
    water.RequireComponent<CollisionHandler>().OnExitTrigger.Raise(stray);
    EXPECT_FALSE(splash.IsPlaying());

    Hold();
    ASSERT_TRUE(StepUntil(IsOver, 5));
    EXPECT_TRUE(splash.IsPlaying());
    EXPECT_EQ(_wins, 0);
}

TEST_F(TrackTest, ASleepingObstacleWakesOnlyInPlayAndThenKeepsItsRhythm)
{
    Open(LevelOf(R"({"piece": "wall", "z": 20, "x": 2, "slide": {"toX": 3, "seconds": 1, "pause": 0.5, "wake": 25}})"));
    const engine::GameObject& wall = Level().Host().Require("Wall");
    // The wall is within its wake distance of 25 from the start, so the menu is what keeps it
    // still here.
    StepSeconds(1.75);
    EXPECT_EQ(wall.Position().x, 2);

    Play();
    // One way takes 1 second and a pause of 0.5, a full round 3 seconds. The waits of 1.6 and 1.4
    // add up to the same 3, so a rhythm that drifts would show in the second round.
    for (const float x : {3, 2, 3, 2}) {
        StepSeconds(x == 3 ? 1.6 : 1.4);
        EXPECT_NEAR(wall.Position().x, x, 0.05f);
    }
}

TEST_F(TrackTest, TheHatOnOfferIsPickedUp)
{
    Open(LevelOf(R"({"piece": "hat", "z": 10})"));
    EXPECT_TRUE(ShopController::IsHaveHatOnLevel);
    // The hat is on offer but not yet picked, so the comparison further down cannot pass on a
    // leftover from before.
    EXPECT_EQ(ShopController::PickedHatItem, nullptr);
    ASSERT_TRUE(RunTo(12));
    EXPECT_EQ(ShopController::PickedHatItem, ShopController::Instance()->GetActualHatConfig());
    EXPECT_EQ(Level().Host().Require("Holder").ChildCount(), 0);
}

TEST_F(TrackTest, AnEnemyWaitsForThePlayerAndIsEatenUnlessItIsBigger)
{
    Open(LevelOf(R"({"piece": "enemy", "z": 40, "level": 3, "path": [[0, 50]]},
                    {"piece": "enemy", "z": 75, "level": 7})"),
         3);
    const auto enemies = All<SnakeEnemy>();
    // Both are at level 3, and an equal enemy can be eaten.
    EXPECT_FALSE(enemies[0]->IsTooBig());
    ASSERT_TRUE(RunTo(10));
    // At a distance of 30 the enemy has not moved. It sets off before the player has come within
    // 15.
    EXPECT_EQ(enemies[0]->Host().Position().z, 40);
    ASSERT_TRUE(RunTo(25));
    EXPECT_GT(enemies[0]->Host().Position().z, 41);

    StepSeconds(8);
    // The reference turns false once the enemy is destroyed. Its 3 levels make the player 6, still
    // below the second enemy's 7.
    EXPECT_FALSE(enemies[0]);
    EXPECT_TRUE(enemies[1]->IsTooBig());
    EXPECT_EQ(CreatureLevel(), 6);
}

TEST_F(TrackTest, ALengthUpgradeComparesEnemiesAfterTheyHaveGrown)
{
    TinyPlayerData::SetLengthLevel(2);
    Open(LevelOf(R"({"piece": "enemy", "z": 40, "level": 2}, {"piece": "enemy", "z": 60, "level": 1, "grows": true})"),
         2);
    const auto enemies = All<SnakeEnemy>();
    const auto levelOf = [&](int index) { return enemies[index]->Controller().Level().CurrentSnakeLevel(); };
    // The length upgrade has already been applied to all three, which is why these values are
    // above those in the level.
    EXPECT_EQ((std::vector{CreatureLevel(), levelOf(0), levelOf(1)}), (std::vector{4, 4, 5}));

    Body().Level().ChangeSnakeLevel(1, {.isDelayed = true});
    // Raises the growing enemy from 5 to 6 and leaves the other at 4. The player has just reached
    // 5, so a comparison made before the growth would find them equal and not too big.
    Service<EnemiesService>().UpgradeEnemiesLength(1);
    EXPECT_EQ((std::vector{CreatureLevel(), levelOf(0), levelOf(1)}), (std::vector{5, 4, 6}));
    EXPECT_TRUE(enemies[1]->IsTooBig());
}

TEST_F(TrackTest, AHintEndsWithItsOwnMealOrItsZone)
{
    Open(LevelOf(R"({"piece": "hint", "z": 3, "length": 12, "eat": "food"}, {"piece": "food", "z": 8},
                    {"piece": "hint", "z": 20, "length": 12, "eat": "enemy"}, {"piece": "food", "z": 24})"));
    const auto* screen = engine::Scene::FindComponent<UIGamePlayPanel>(engine::Search::IncludeInactive);
    // At 10 the food at 8 has ended the first hint inside its zone. The second waits for an enemy,
    // so the food at 24 does not end it and it is still up at 28.
    for (const auto& [z, isShown] : {std::pair(5.0f, true), {10, false}, {28, true}}) {
        ASSERT_TRUE(RunTo(z));
        EXPECT_EQ(screen->IsCurrentTutorialStepActive(), isShown) << z;
        EXPECT_FALSE(TinyPlayerData::GetTutorialLevelComplete(0));
    }
    // Past 32 the second zone ends its hint without the meal. The tutorial counts as complete only
    // now that both hints are over.
    ASSERT_TRUE(RunTo(35));
    EXPECT_FALSE(screen->IsCurrentTutorialStepActive());
    EXPECT_TRUE(TinyPlayerData::GetTutorialLevelComplete(0));

    LetGo();
    // Loads the same level again. A completed tutorial must not show its hints a second time.
    LoadNext();
    ASSERT_TRUE(RunTo(5));
    EXPECT_FALSE(screen->IsCurrentTutorialStepActive());
}

TEST_F(TrackTest, AHintNeedsNoScreen)
{
    // The zone reaches over the start, where the creature stands before the gameplay panel has ever been shown.
    Open(LevelOf(R"({"piece": "hint", "z": -2, "length": 6, "eat": "food"})"));
    Step(5);
    // Moves the creature out of the zone, which ends the hint and completes the tutorial with no
    // panel to show or hide it.
    Player()->Host().SetPosition({0, 0.3f, 10});
    Step(5);
    EXPECT_TRUE(TinyPlayerData::GetTutorialLevelComplete(0));
}
