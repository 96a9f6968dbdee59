/*
 * Covers an arena from its layout to its end: where stickmen stand, how the stored record is
 * written, checked and caught up with the clock, how buildings regrow, collapse and pay, and how
 * one arena gives way to the next. Many tests change the record, the clock or the arena's data and
 * open the scene again, since an opening reads the record back. Alive counts come in the order
 * hut, house, yard; spawned counts and durations have one entry per building.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/level/PlaceLayouts.h"
#include "game/arena/points/CrusherRewardChest.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Vector3;
using Counts = std::vector<int>;
using ArenaLevel = test::ArenaTest;

// Must equal the key under which the game stores its record, as the tests read and overwrite the
// record through it.
constexpr const char* STATUS_KEY = "CRUSHER_LEVEL_STATUS";

TEST(PlaceLayouts, FollowTheirPatterns)
{
    // Three columns by two rows over a 4 by 2 area round (1, 0): x runs -1, 1, 3 and z runs -1, 1,
    // with x changing first. Place 5 is thus (3, 0, 1), and the centre's height of 5 is dropped.
    const std::vector<Vector3> grid = GridPlaces({1, 5, 0}, {4, 1, 2}, 3, 2);
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_VECTOR_NEAR(grid[1], Vector3(1, 0, -1), 1e-5f);
    EXPECT_VECTOR_NEAR(grid[5], Vector3(3, 0, 1), 1e-5f);

    const std::vector<Vector3> arc = ArcPlaces({}, 2, 3, 270);
    EXPECT_VECTOR_NEAR(arc[0], Vector3(-2, 0, 0), 1e-5f);
    EXPECT_VECTOR_NEAR(arc[1], Vector3(0, 0, -2), 1e-5f);

    // One place on the inner ring and two on the outer; with radius 4 the rings lie at 2 and 4.
    const std::vector<Vector3> rings = RingPlaces({}, 4, Counts{1, 2});
    EXPECT_VECTOR_NEAR(rings[0], Vector3(0, 0, -2), 1e-5f);
    EXPECT_VECTOR_NEAR(rings[1], Vector3(4, 0, 0), 1e-5f);
}

TEST_F(ArenaLevel, FirstStartStoresTheRecordInItsFixedForm)
{
    Open();
    const std::string stored = Preferences::GetString(STATUS_KEY);
    const engine::Json json = *engine::Json::Parse(stored);
    std::vector<std::string> keys;
    for (const auto& member : json.AsObject())
        keys.push_back(member.first);
    // The order of the keys is part of the check, not just their names.
    EXPECT_EQ(
        fmt::format("{}", fmt::join(keys, " ")),
        "LevelIndex AliveCount BuildingStates SpawnedCount SpawnEnemiesDuration Year Month Day Hour Minute Second");
    EXPECT_EQ(json["AliveCount"], engine::Json(engine::Json::Array{2, 1, 1}));
    EXPECT_EQ(json["SpawnEnemiesDuration"], engine::Json(engine::Json::Array{20, 25}));
    EXPECT_EQ(json["Year"].AsInt(), 2030);
    EXPECT_EQ(Status().MaxEnemyCount, 12);
}

TEST_F(ArenaLevel, TheStoredRecordReadsBackWhateverTheClockSays)
{
    using namespace std::chrono;
    // The stamped year is held within 1 to 9999. From the second round on, opening also reads the
    // record of the round before, so one that did not parse would be logged.
    for (const auto& [date, stampedYear] :
         {std::pair{year(-1111) / 6 / 1, 1}, {year(2030) / 6 / 1, 2030}, {year(12000) / 6 / 1, 9999}}) {
        engine::Clock::Set(sys_days(date));
        Open();
        const std::optional<CrusherLevelStatus> stored = CrusherLevelStatus::Parse(Preferences::GetString(STATUS_KEY));
        ASSERT_TRUE(stored) << stampedYear;
        EXPECT_EQ(stored->Year, stampedYear);
    }
    EXPECT_FALSE(WasLogged("is damaged"));
}

TEST_F(ArenaLevel, RegrowsOnePerPeriodIntoTheZoneFirst)
{
    Open();
    const std::string start = Preferences::GetString(STATUS_KEY);
    const engine::Clock::UtcTime saved = engine::Clock::UtcNow();
    // After 21 seconds the hut's period of 10 has passed twice, and both newcomers go to the yard:
    // 1 + 2 = 3. After 41, three of four fill the yard, one goes to the hut, and the house's
    // period of 25 has passed once. After a very long time the places are full, so the hut has
    // spent 5 of its 7. A clock set back brings nobody.
    const struct {
        int secondsAway;
        Counts alive, spawned;
        std::vector<float> durations;
    } cases[] = {
        {5, {2, 1, 1}, {0, 0}, {20, 25}}, {-3600, {2, 1, 1}, {0, 0}, {20, 25}},  {21, {2, 1, 3}, {2, 0}, {20, 25}},
        {41, {3, 2, 4}, {4, 1}, {0, 0}},  {99999999, {4, 2, 4}, {5, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        Preferences::SetString(STATUS_KEY, start);
        engine::Clock::Set(saved + std::chrono::seconds(c.secondsAway));
        Open();
        EXPECT_EQ(Status().AliveCount, c.alive) << c.secondsAway;
        EXPECT_EQ(Status().SpawnedCount, c.spawned) << c.secondsAway;
        EXPECT_EQ(Status().SpawnEnemiesDuration, c.durations) << c.secondsAway;
        EXPECT_EQ(std::ssize(Arena().Enemies()), Status().SumAliveCount);
        EXPECT_EQ(Status().EatenCount(), 0);
    }
}

TEST_F(ArenaLevel, ADamagedRecordStartsTheArenaAfresh)
{
    Open();
    // With one eaten, the intact record says 1, 1, 1 and a fresh arena 2, 1, 1, so the two can be
    // told apart.
    Eat(*Building(0).Enemies().front());
    const engine::Json good = *engine::Json::Parse(Preferences::GetString(STATUS_KEY));
    const auto with = [&](std::string_view key, engine::Json value) {
        engine::Json record = good;
        record.Set(key, std::move(value));
        return record.Dump();
    };
    using Array = engine::Json::Array;
    // In turn: cut-off text, two impossible dates (June has no 31st), a wrong type, a wrong
    // length, nine in a yard with four places, a negative count and an unknown state.
    for (const std::string& record :
         {std::string("{\"LevelIndex\":0,"), with("Month", 13), with("Day", 31), with("AliveCount", "many"),
          with("AliveCount", Array{1, 1}), with("AliveCount", Array{1, 1, 9}), with("SpawnedCount", Array{-1, 0}),
          with("BuildingStates", Array{0, 7})}) {
        Preferences::SetString(STATUS_KEY, record);
        Open();
        EXPECT_EQ(Status().AliveCount, (Counts{2, 1, 1})) << record;
    }
    EXPECT_TRUE(WasLogged("is damaged"));
    EXPECT_TRUE(WasLogged("does not fit"));

    Preferences::SetString(STATUS_KEY, good.Dump());
    Open();
    EXPECT_EQ(Status().AliveCount, (Counts{1, 1, 1}));
}

TEST_F(ArenaLevel, AFullBuildingFillsItsZoneAndThenSpendsTheRestOfItsBudget)
{
    _arena->buildings[0].delay = 1;
    Open();
    StepSeconds(3.5);
    EXPECT_EQ(Status().AliveCount, (Counts{1, 1, 4}));
    StepSeconds(15);
    // Hut and yard are full at 4 + 4 = 8. Three of these were there at the start, so 5 have been
    // spawned although the budget allows 7.
    EXPECT_EQ(Status().AliveCount, (Counts{4, 1, 4}));
    EXPECT_EQ(Status().SpawnedCount[0], 5);

    for (const StickmanEnemy* enemy : Arena().Enemies()) {
        const Vector3 place = enemy->SpawnZone()->SpawnPlaces()[enemy->SpawnPlaceIndex()].Position;
        EXPECT_VECTOR_NEAR(enemy->Host().Position(), place, 0.3f);
        EXPECT_EQ(Arena().NearestEnemy(place), enemy);
    }
}

TEST_F(ArenaLevel, ClearingItCollapsesEveryBuildingForGood)
{
    RemoveBudgets();
    _arena->buildings[1].start = 5; // Above its two places.
    OpenAndPlay();
    // Copied, since the building has collapsed by the time the spot is sampled again.
    const Vector3 hut = Building(0).Host().Position();
    EXPECT_FALSE(engine::NavMesh::SamplePosition(hut, 0.5f));

    Eat(*Building(0).Enemies().front());
    Eat(*Building(0).Enemies().front());
    EXPECT_EQ(Building(0).GetBuildingState(), BuildingState::Default) << "its zone still holds one";
    EatEveryone();
    EXPECT_TRUE(Arena().NextLevelPoint()->IsShown());
    EXPECT_EQ(TinyPlayerData::Coins(), 270) << "stored as soon as they are earned";

    StepSeconds(2.1);
    EXPECT_EQ(engine::Scene::FindComponents<CrusherRewardChest>().size(), 2u);
    EXPECT_TRUE(engine::NavMesh::SamplePosition(hut, 0.5f));

    // A second opening restores the cleared arena and adds nothing to the coins.
    Open();
    EXPECT_TRUE(Arena().NextLevelPoint()->IsShown());
    EXPECT_TRUE(Arena().Enemies().empty());
    EXPECT_EQ(TinyPlayerData::Coins(), 270);
}

TEST_F(ArenaLevel, ARecordWithNobodyLeftLeadsOnThoughItsBuildingsStand)
{
    Open();
    // Both budgets are spent and nobody is alive, while the building states stay as they were. If
    // the way on were not shown, the player would have nothing left to do here.
    Status().AliveCount = {0, 0, 0};
    Status().SpawnedCount = {7, 1};
    CrusherLevelStatus::SaveStatus(Status());
    Open();
    EXPECT_TRUE(Arena().NextLevelPoint()->IsShown());
}

TEST_F(ArenaLevel, LeavingDuringACollapseStillPaysOnce)
{
    RemoveBudgets();
    OpenAndPlay();
    // The house has one stickman and no budget, so this meal empties it; the pause comes before
    // its collapse has run.
    Eat(*Building(1).Enemies().front());
    engine::Application::SetPaused(true);
    EXPECT_EQ(TinyPlayerData::Coins(), 200);
    engine::Application::SetPaused(false);

    EatEveryone();
    Open();
    // The hut's 70 is added to the 200 from before, which must not be paid twice.
    EXPECT_EQ(TinyPlayerData::Coins(), 270);
}

TEST_F(ArenaLevel, ABuildingFadesOnlyWhileItHidesTheCreature)
{
    OpenAndPlay();
    const engine::GameObject& hut = Building(0).Host();
    const auto opacityFrom = [&](Vector3 offset) {
        Teleport(hut.Position() + offset);
        StepSeconds(1);
        return hut.Require("Default").RequireComponent<engine::MeshRenderer>().SharedMaterial()->GetColor().a;
    };
    EXPECT_EQ(opacityFrom({0, 0, -2}), 1);
    EXPECT_LT(opacityFrom({0, 0, 2.5f}), 0.5f);
    // Fading one building must leave the material of the other alone.
    EXPECT_EQ(Building(1).Host().GetComponentInChildren<engine::MeshRenderer>()->SharedMaterial()->GetColor().a, 1);
    EXPECT_EQ(opacityFrom({3, 0, 2.5f}), 1);
}

TEST_F(ArenaLevel, AFailedFirstLoadIsReportedAndNeverReady)
{
    // Changed before the load, because the scene copies the configuration. Open is not used, as it
    // throws when the menu is not reached.
    _config->BaseCrusherLevels->Levels[0] = LevelReference("Arenas/Missing");
    engine::Scene::Load(Constants::Scenes::CRUSHER);
    StepSeconds(5);
    EXPECT_TRUE(TakeError("Level prefab is not loaded"));
    EXPECT_TRUE(TakeError("Arenas/Missing"));
    EXPECT_FALSE(Service<CrusherLevelsMangerService>().IsReady());
}

TEST_F(ArenaLevel, ASwapFinishesAPrefetchThatIsUnderWay)
{
    Open();
    CrusherGameBootstrapper::Instance()->GameStateMachine().EnterState<CrusherGameplayState>();
    Arena().Win();
    // No step lies between entering play and the swap, so the prefetch has had no time to finish.
    CrusherGameBootstrapper::LoadLevel();
    EXPECT_EQ(Status().LevelIndex, 1);
    EXPECT_EQ(Arena().EnemiesParent().Parent()->Name(), "02");
    // The point lies on the first arena's island, which spans x -20 to 20 and z 3 to 43.
    EXPECT_FALSE(engine::NavMesh::SamplePosition({-18, 0, 40}, 1)) << "the old arena is still walkable";
    Step(5);
}

TEST_F(ArenaLevel, EveryShippedArenaCanBeWalkedToEachPlace)
{
    // The fixture has put its small arena under this path, so the shipped file is read and put
    // back first.
    engine::Assets::Put<content::ArenaFile>(
        "Arenas/Base/01",
        std::make_shared<content::ArenaFile>(
            engine::Field(engine::Assets::ReadJson("Arenas/Base/01"), "01").As<content::ArenaFile>()));
    const int count = _config->BaseCrusherLevels->Length() + _config->LoopCrusherLevels->Length();
    for (int index = 0; index < count; ++index) {
        Preferences::SetInt(CrusherLevelsMangerService::CURRENT_LEVEL_KEY, index);
        Open();
        for (const EnemyContainer* container : Arena().EnemiesParent().GetComponentsInChildren<EnemyContainer>()) {
            for (const SpawnPlace& place : container->SpawnPlaces()) {
                const std::vector<Vector3> path = engine::NavMesh::FindPath(HOME, place.Position);
                ASSERT_FALSE(path.empty());
                // The last point of the path is compared, so a path that ends short of the place
                // does not pass.
                EXPECT_VECTOR_NEAR(place.Position, path.back(), 0.35f) << " in arena " << index;
            }
        }
    }
}

} // namespace
} // namespace game
