/*
 * Plays the creature and the stickmen through real steps: how the creature turns, carries, grows
 * satellites, is cut and dies, and how a stickman flees and goes home. A scene test brings about
 * one situation by teleport, drag or saw and then reads positions, states or counts. Player levels
 * are set before the opening when the creature should start with them, and during play when the
 * change itself is under test.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/creature/CrusherCameraService.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/arena/creature/CrusherCreatureSatelliteController.h"
#include "game/arena/level/CrusherGameService.h"
#include "game/arena/stickmen/EnemyStates.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/creature/movement/PushSnakeMovement.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/services/IInputService.h"

namespace game {
namespace {

using engine::Vector3;
using Stickman = test::ArenaTest;

class ArenaCreature : public test::ArenaTest {
protected:
    /// For one step, with a saw that reaches the satellites too.
    static void Hit()
    {
        engine::GameObject& saw = engine::GameObject::Create("Saw");
        saw.SetPosition(Player().Host().Position());
        saw.SetLayer(LayerType::Obstacles);
        saw.AddComponent<engine::BoxCollider>(Vector3(30)).SetTrigger(true);
        saw.AddComponent<Damager>();
        // One step with the saw in the world gives one hit, and the step after its removal lets a
        // following call start without it.
        Step();
        saw.Destroy();
        Step();
    }
};

template<class State>
bool Is(StickmanEnemy& enemy)
{
    // The cast also gives null when there is no current state, so that counts as not being in
    // State.
    return dynamic_cast<const State*>(enemy.StateMachine().CurrentState()) != nullptr;
}

// Row r holds r + 1 places and starts at index r(r + 1) / 2 - 1. Index 64 is the last of row 10,
// which starts at 54: x is -10 + 10 * 2 = 10 and z is -10 * 1.
TEST(SatelliteFormation, HasRowsThatGrowByOne)
{
    const CrusherCreatureMovementConfig config{.XSatelliteOffset = 2, .ZSatelliteOffset = 1};
    const std::pair<int, Vector3> cases[] = {{0, {-1, 0, -1}}, {1, {1, 0, -1}},  {2, {-2, 0, -2}},
                                             {4, {2, 0, -2}},  {5, {-3, 0, -3}}, {64, {10, 0, -10}}};
    for (const auto& [index, offset] : cases)
        EXPECT_EQ(CrusherGameService::GetSatelliteOffset(config, index), offset) << index;
}

TEST_F(ArenaCreature, TurnsAtABoundedRateAndIsFasterWhenFull)
{
    OpenAndPlay();
    Teleport({0, 0, 20});
    // Gives a velocity, the way of one step over its time; every call moves the game on by that
    // step.
    const auto stride = [] {
        const Vector3 from = Player().Host().Position();
        Step();
        return (Player().Host().Position() - from) / engine::Time::STEP;
    };
    EXPECT_EQ(stride(), engine::Vec::Zero);

    Drag({5, 0});
    const Vector3 first = stride();
    // The second stride is taken one step after the first, so the angle between them is one step's
    // turn: the speed per second over 60.
    EXPECT_NEAR(engine::Angle(first, stride()), _config->CrusherMovementConfig->CrusherRotateSpeed / 60, 0.1f);
    Step(20);
    EXPECT_VECTOR_NEAR(stride(), Vector3(4.8f, 0, 0), 0.01f);
    SetBones(CrusherUpgradesConfig::CurrentCapacity());
    // A full load makes it 1.2 times as fast: 4.8 * 1.2 = 5.76.
    EXPECT_VECTOR_NEAR(stride(), Vector3(5.76f, 0, 0), 0.01f);
}

TEST_F(ArenaCreature, SlidesAlongTheShoreEvenAfterAMovementModifier)
{
    OpenAndPlay();
    Player().CreatureController()->Movement().RemoveMovementModifier();
    Teleport({18, 0, 10});
    Drag({50, 50});
    StepSeconds(3);
    // The island ends at x = 40 / 2 = 20. A creature that stuck where it met the shore, two units
    // on, would stay near z = 12, so passing 18 shows the slide.
    EXPECT_LT(Player().Host().Position().x, 20);
    EXPECT_GT(Player().Host().Position().z, 18);
}

TEST_F(ArenaCreature, SteersAgainAfterTheInputWasOffUnderAHeldFinger)
{
    OpenAndPlay();
    Drag({0, 50});
    Service<IInputService>().EnableInput(false);
    // The release falls in the time when input is off. The next drag must still count from its own
    // start, giving 30 and nothing of the earlier 50.
    Lift();
    Service<IInputService>().EnableInput(true);
    Drag({30, 0});
    EXPECT_EQ(Service<IInputService>().InputVector(), Vector3(30, 0, 0));
}

TEST_F(ArenaCreature, TheLastMealMayPassTheCapacity)
{
    TinyPlayerData::SetLengthLevel(3);
    OpenAndPlay();
    ASSERT_EQ(CrusherUpgradesConfig::CurrentCapacity(), 13);
    SetBones(12);
    Teleport(Building(1).Enemies().front()->Host().Position());
    // One free place out of 13 is enough for a meal worth 2, hence 12 + 2 = 14. Being over
    // capacity, the creature then leaves the next stickman alone, and the count stays at 1.
    EXPECT_EQ(TinyPlayerData::GetBones(), 14);
    Teleport(Building(0).Enemies().front()->Host().Position());
    EXPECT_EQ(Status().EatenCount(), 1);
}

TEST_F(ArenaCreature, SatellitesComeWithCapacityFollowOnlyADragAndLeaveWhenDead)
{
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 1);
    OpenAndPlay();
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 2);
    ASSERT_EQ(Player().Satellites().size(), 2u);
    // Held on its own because the list drops the satellite once it is dead.
    const engine::Ref<CrusherCreatureSatellite> satellite = Player().Satellites()[0];

    Drag({0, 50});
    StepSeconds(4);
    Lift();
    const Vector3 rest = satellite->Host().Position();
    EXPECT_GT(rest.z, 10);
    EXPECT_VECTOR_NEAR(rest, Player().Host().Position(), 2.5f);
    Step(30);
    EXPECT_EQ(satellite->Host().Position(), rest);

    satellite->CreatureController()->Level().ChangeSnakeLevel(0);
    Step();
    EXPECT_EQ(Player().Satellites().size(), 1u);
}

TEST_F(ArenaCreature, IsRespawnedByTheRestartAfterItsDeath)
{
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 2);
    OpenAndPlay();
    Eat(*Building(0).Enemies().front());
    Player().CreatureController()->Slice(1);
    Step(5);
    EXPECT_EQ(Screens().CurrentPanelType(), UIPanelType::LEVEL_FAILED_PANEL);

    const engine::Ref<UIPanel> failed = Screens().CurrentPanel();
    Tap("Restart");
    EXPECT_TRUE(IsIn<CrusherMainMenuState>());
    EXPECT_FALSE(failed->IsVisible());
    // These are the new player and its two satellites; any left over from before the death would
    // raise the count.
    EXPECT_EQ(Arena().PlayerRoot().ChildCount(), 3);
    EXPECT_EQ(Status().EatenCount(), 1);
    Drag({0, 50});
    Step(30);
    EXPECT_GT(Player().Host().Position().z, HOME.z + 2);
}

TEST_F(ArenaCreature, IsCutOnlyOnceWhileInvincible)
{
    TinyPlayerData::SetLengthLevel(4);
    OpenAndPlay();
    int cuts = 0;
    Player().OnLevelChanged.Subscribe(this, [&](int) { ++cuts; });
    Hit();
    Hit();
    // The second hit comes a few steps after the first, within the invincible time, which is over
    // a second later.
    EXPECT_EQ(cuts, 1);
    StepSeconds(1);
    Hit();
    EXPECT_EQ(cuts, 2);
}

TEST_F(ArenaCreature, InvincibilityEndsWithTheCreatureThoughItsRunnerLivesOn)
{
    TinyPlayerData::SetLengthLevel(4);
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 1);
    OpenAndPlay();
    Hit();
    const auto expectItEnds = [](auto& creature) {
        ASSERT_TRUE(creature.CreatureController()->IsInvincible());
        // Disabling must end it at once, with no step in between in which a routine could do so.
        creature.SetEnabled(false);
        EXPECT_FALSE(creature.CreatureController()->IsInvincible());
    };
    expectItEnds(*Player().Satellites().at(0));
    expectItEnds(Player());
}

TEST_F(ArenaCreature, LeavingTheSceneEndsTheSteeringAndTheCameraBlend)
{
    OpenAndPlay();
    const engine::VirtualCamera& camera = *Arena().LevelCamera();
    const float height = camera.FollowOffset().y;
    Drag({0, 50});
    TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, 5);
    Step(5);
    const Vector3 offset = camera.FollowOffset();
    // A raised offset shows that the blend to the higher capacity's view has begun before the
    // services are disposed of.
    ASSERT_GT(offset.y, height);

    // As the bootstrapper does; the routines' runner outlives the scene.
    Service<CrusherCameraService>().Dispose();
    Service<IInputService>().Dispose();
    // The finger is still down, so moving it would give a new input vector if the service still
    // listened.
    engine::Input::Move({0, 0});
    Step(5);
    EXPECT_EQ(camera.FollowOffset(), offset);
    EXPECT_EQ(Service<IInputService>().InputVector(), engine::Vec::Zero);
}

TEST_F(Stickman, FleesTiresAndWalksHome)
{
    OpenAndPlay();
    StickmanEnemy& enemy = *Arena().SpawnZones()[0]->Enemies().front();
    const Vector3 home = enemy.Host().Position();
    // Just outside the distance it stays idle, and half a unit inside it runs. The creature stands
    // on the +x side, so the stickman flees towards smaller x.
    Teleport(home + Vector3(enemy.MinDistance() + 0.1f, 0, 0));
    Step(30);
    EXPECT_TRUE(Is<EnemyStateIdle>(enemy));

    Teleport(home + Vector3(enemy.MinDistance() - 0.5f, 0, 0));
    EXPECT_TRUE(Is<EnemyStateRun>(enemy));
    ASSERT_TRUE(StepUntil([&] { return Is<EnemyStateTired>(enemy); }, 3));
    EXPECT_LT(enemy.Host().Position().x, home.x - 2.5f);

    Teleport(HOME);
    ASSERT_TRUE(StepUntil([&] { return Is<EnemyStateIdle>(enemy); }, 6));
    EXPECT_VECTOR_NEAR(enemy.Host().Position(), home, 0.3f);
}

TEST_F(Stickman, CanBeEatenWhileWalkingOut)
{
    OpenAndPlay();
    ASSERT_TRUE(StepUntil([] { return Status().SpawnedCount[0] == 1; }));
    StickmanEnemy& enemy = *Arena().Enemies().back();
    ASSERT_TRUE(Is<EnemyStateMoveToSpawnZone>(enemy));
    Eat(enemy);
    StepSeconds(2);
    // Four places less the two starters: the eaten one has left nothing booked in the hut.
    EXPECT_EQ(Building(0).FreePlacesCount(), 2);
}

} // namespace
} // namespace game
