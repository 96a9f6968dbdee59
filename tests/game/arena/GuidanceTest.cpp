/*
 * Checks the arrows and hints that lead a player through the arena: which one shows when several
 * are wanted, the order of the tutorial, and the forced way back to the running mode. A test
 * changes the load, a level or the creature's place and then asks the arrow or label itself
 * whether it shows. What a player has already been taught is kept in the player data, which
 * outlives a scene.
 */
#include "engine/scene/Loop.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/guidance/Arrows.h"
#include "game/arena/guidance/TutorialLabels.h"
#include "game/arena/points/CrusherSellBonesPoint.h"
#include "game/arena/points/CrusherUpgradesPoint.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/services/IInputService.h"

namespace game {
namespace {

using ArenaGuidance = test::ArenaTest;

TEST_F(ArenaGuidance, ALaterArrowTakesOverAndTheEarliestWaitingComesBack)
{
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 1); // Past the tutorial, which moves arrows too.
    Open();
    AbstractArrow* const enemy = ArrowToClosestEnemy::Instance();
    AbstractArrow* const upgrade = ArrowToUpgradeZone::Instance();
    AbstractArrow* const sell = ArrowToSellBonesZone::Instance();
    const auto shown = [&] { return std::array{enemy->IsShowing(), upgrade->IsShowing(), sell->IsShowing()}; };

    // The enemy arrow is asked for second, yet it neither takes over nor waits behind the upgrade
    // arrow. It holds an earlier place in the order, and so it is the one that returns when the
    // sell arrow goes.
    ArrowMediator::Show(upgrade);
    ArrowMediator::Show(enemy);
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    SetBones(CrusherUpgradesConfig::CurrentCapacity());
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    SetBones(1);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    ArrowMediator::Hide(upgrade);
    ArrowMediator::Hide(enemy);
    EXPECT_EQ(shown(), (std::array{false, false, false}));
}

TEST_F(ArenaGuidance, TheTutorialLeadsFromEatingToSellingToUpgrading)
{
    // Has to be set before the scene is opened, which builds the arena from it.
    _arena->eatHint = {0, 12};
    OpenAndPlay();
    EXPECT_TRUE(TutorialArrowToEatItLabel::Instance()->IsShowing());

    Teleport({0, 0, 12});
    EXPECT_TRUE(TinyPlayerData::IsCrusherTutorialLabelShowed()) << "reaching the hint counts as a meal does";
    const AbstractArrow& toEnemy = *ArrowToClosestEnemy::Instance();
    ASSERT_TRUE(toEnemy.IsShowing());
    EXPECT_EQ(toEnemy.Target(), &Arena().NearestEnemy({0, 0, 12})->Host());
    // The nearest stickman is the one in the yard around (-10, 12), straight to the left of (0,
    // 12).
    EXPECT_VECTOR_NEAR(toEnemy.Host().Forward(), engine::Vec::Left, 0.2f);

    const auto& sellHint = *Arena().Host().GetComponentInChildren<SellBonesTutorialLabel>();
    const auto& upgradeHint = *Arena().Host().GetComponentInChildren<UpgradeTutorialLabel>();
    Teleport(HOME);
    SetBones(CrusherUpgradesConfig::CurrentCapacity());
    EXPECT_TRUE(sellHint.IsShowing());
    EXPECT_TRUE(ArrowToSellBonesZone::Instance()->IsShowing());

    Teleport(Arena().SellBonesPoint()->Host().Position());
    StepSeconds(2);
    EXPECT_FALSE(sellHint.IsShowing());
    EXPECT_TRUE(upgradeHint.IsShowing());
    EXPECT_TRUE(ArrowToUpgradeZone::Instance()->IsShowing());

    Teleport(Arena().UpgradesPoint()->Host().Position());
    Tap("CapacityUpgrade");
    EXPECT_FALSE(upgradeHint.IsShowing());
    EXPECT_TRUE(toEnemy.IsShowing());

    SetBones(CrusherUpgradesConfig::CurrentCapacity());
    Step(2);
    EXPECT_FALSE(TinyPlayerData::CanShowUpgradesTutorial()) << "a later full load started the tutorial again";
}

TEST_F(ArenaGuidance, TheEatHintOfASceneThatWasLeftHearsNoMeal)
{
    _arena->eatHint = {0, 12};
    Open();
    // The second scene has no hint of its own, so only a listener left over from the first could
    // set the flag.
    _arena->eatHint.reset();
    OpenAndPlay();

    Eat(*Building(0).Enemies().front());
    EXPECT_FALSE(TinyPlayerData::IsCrusherTutorialLabelShowed());
}

TEST_F(ArenaGuidance, TheWayBackIsForcedOnceOnALaterSaleAfterTheFirstUpgrade)
{
    OpenAndPlay();
    // Going home first makes the creature leave the selling point and enter it again, so that each
    // call is a visit of its own.
    const auto isHeldAfterASale = [] {
        Teleport(HOME);
        Teleport(Arena().SellBonesPoint()->Host().Position());
        StepSeconds(1.5);
        return !Service<IInputService>().IsActive();
    };
    EXPECT_FALSE(isHeldAfterASale());
    EXPECT_FALSE(isHeldAfterASale());
    TinyPlayerData::SetIsUpgradesTutorialShowed(true);
    EXPECT_TRUE(isHeldAfterASale());
    EXPECT_FALSE(engine::CanvasProbe::FindTappable("Settings"));

    Tap("Run");
    ASSERT_TRUE(ReachesMenu());
    OpenAndPlay();
    // The player is not held again after a stay in the running mode, so that it happened once is
    // remembered beyond the scene.
    EXPECT_FALSE(isHeldAfterASale());
}

TEST_F(ArenaGuidance, AnExhaustedBuildingIsPointedOutUntilItFalls)
{
    Open();
    const auto& label = engine::GameObject::Create("Hint").AddComponent<DestroyBuildingTutorialLabel>(
        TutorialLabel::Wiring{}, Building(0));
    // The building goes through its states in order, so the hint must both appear and go again,
    // and the arrow must agree with it each time.
    for (const BuildingState state : {BuildingState::Default, BuildingState::Exhousted, BuildingState::Destroyed}) {
        Building(0).SetState(state, BuildingChange::InPlay);
        Step(2);
        EXPECT_EQ(label.IsShowing(), state == BuildingState::Exhousted);
        EXPECT_EQ(ArrowToDestroyableBuilding::Instance()->IsShowing(), label.IsShowing());
    }
}

} // namespace
} // namespace game
