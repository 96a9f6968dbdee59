/*
 * Checks level files from reading to play: shipped levels must build, faulty pieces must be
 * reported with their place, overlapping holes must cut the road correctly, and walls must not
 * trap a creature. Tests that visit all levels replace the configured list before launching and
 * then step the level index in time with their own loop. The others build small levels from JSON
 * snippets.
 */
#include "RunTest.h"
#include "content/levels/Road.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/track/Food.h"
#include "game/run/track/FoodContainer.h"

#include <gmock/gmock.h>

using LevelFileTest = test::RunTest;

TEST_F(LevelFileTest, EveryLevelBuildsWithFoodOnEverySpot)
{
    // The list has to be replaced before LaunchToMenu, which already loads the first level from
    // it.
    _config->BaseLevels->Levels.clear();
    for (const std::string& path : engine::Assets::List("Levels"))
        _config->BaseLevels->Levels.emplace_back(path);
    LaunchToMenu();

    for (const game::LevelReference& level : *_config->BaseLevels) {
        SCOPED_TRACE(level.Guid());
        // Guards the pairing of loop and game: if the level index fell out of step, the checks
        // below would run on a level other than the one named in the trace.
        EXPECT_TRUE(level.Guid().ends_with(Level().Host().Name()));
        EXPECT_EQ(All<game::Food>().size(), All<game::FoodContainer>().size());
        Play();
        Levels().IncreaseLevelIndex();
        LoadNext();
    }
}

TEST_F(LevelFileTest, AMistakeIsReportedWithItsPlace)
{
    // Each row pairs a piece with a fragment of the message it must cause. A misspelt key such as
    // "widht" has to be named in the error, not passed over.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"piece": "cake", "z": 5})", "must be one of"},
        {R"({"piece": "food"})", "is missing"},
        {R"({"piece": "wall", "z": 5, "widht": 2})", "widht"},
        {R"({"piece": "wall", "z": 5, "x": 4})", "beside the road"},
        {R"({"piece": "gates", "z": 5, "signs": ["*2"]})", "must be like"},
        {R"({"piece": "gates", "z": 5, "signs": ["/0"]})", "must be like"},
        {R"({"piece": "dash", "z": 5, "path": [[0, 9], [0, 8]]})", "lead forward"},
        {R"({"piece": "enemy", "z": 50, "level": 1, "path": [[0, 99]]})", "before the finish line"},
    };
    for (const auto& [piece, message] : cases)
        EXPECT_THAT([piece = piece] { LevelOf(piece); },
                    testing::ThrowsMessage<engine::AssetError>(
                        testing::AllOf(testing::HasSubstr("pieces[0]"), testing::HasSubstr(message))));
    // This mistake lies in the finish and not in a piece, so only the kind of error is checked.
    EXPECT_THROW(ReadLevel(R"({"length": 50, "finish": {"kind": "path", "gaps": [5, 9, 9, 12, 15]}})"),
                 engine::AssetError);
}

TEST_F(LevelFileTest, OverlappingHolesLeaveExactlyTheRestOfTheRoad)
{
    // A hole's z is its near edge and its x is its middle. The three therefore cover x -2 to 0
    // over z 10 to 20, x -1 to 1 over z 15 to 25, and x 1.5 to 4.5 over z 15 to 17.
    Open(LevelOf(R"({"piece": "hole", "z": 10, "x": -1, "width": 2, "length": 10},
                    {"piece": "hole", "z": 15, "x": 0, "width": 2, "length": 10},
                    {"piece": "hole", "z": 15, "x": 3, "width": 3, "length": 2})"));
    const auto rowAt = [](float z) {
        std::string row;
        // Seven rays, one unit apart from x -3.25 to 2.75. The quarter offset keeps them clear of
        // the holes' edges, where a hit would be a matter of rounding.
        for (float x = -3.25f; x < 3.5f; x += 1)
            row += engine::Physics::Raycast({x, 5, z}, engine::Vec::Down, 10,
                                            engine::LayerMask::Of(game::LayerType::Ground))
                       ? '#'
                       : '.';
        return row;
    };
    EXPECT_EQ(rowAt(12), "##..###");
    // All three holes meet here: the first two leave x -2 to 1 open and the third takes everything
    // from 1.5 on, so only the two leftmost samples find ground.
    EXPECT_EQ(rowAt(16), "##.....");
    EXPECT_EQ(rowAt(19), "##...##");
    EXPECT_EQ(rowAt(24), "###..##");
    EXPECT_EQ(rowAt(26), "#######");
}

// A creature that runs into a wall or a bumper at either end of it is let go by a gentle drag (0.3 of the screen in a
// second, which asks for 2.9 across) out past that end, or away from the rail where the wall meets it.
TEST_F(LevelFileTest, OnEveryLevelAGentleDragTakesACreatureOffAWallOrTheRail)
{
    constexpr float DRAG = 0.3f;
    constexpr float REACH = 3; ///< Across, of a head at the rail.
    _config->BaseLevels->Levels.clear();
    for (const std::string& path : engine::Assets::List("Levels"))
        _config->BaseLevels->Levels.emplace_back(path);
    LaunchToMenu();

    int pinned = 0;
    for (const game::LevelReference& level : *_config->BaseLevels) {
        // The bounds are copied because the level is loaded anew for each attempt, which replaces
        // the obstacles they came from.
        std::vector<engine::Bounds> walls;
        for (const engine::Ref<game::Obstacle>& obstacle : All<game::Obstacle>()) {
            const engine::GameObject& host = obstacle->Host();
            // Sliding walls are left out: bounds noted once would not tell where they are when the
            // creature arrives.
            const bool isStill = host.Parent() && !host.Parent()->Name().starts_with("Sliding");
            if (isStill && (host.Name() == "Wall" || host.Name() == "Bumper"))
                walls.push_back(host.GetComponent<engine::BoxCollider>()->WorldBounds());
        }
        for (const engine::Bounds& wall : walls)
            for (const float end : {-1.0f, 1.0f}) {
                const float edge = end < 0 ? wall.min.x : wall.max.x;
                const bool meetsTheRail = std::abs(edge) > content::Road::HALF_WIDTH - 1;
                // Starts 0.1 inside the wall's end, within the head's reach. For a wall from -1 to
                // 2 the right end gives 1.9 and a drag to the right; an end at 3.5 gives 3.4, cut
                // to 3, and if it meets the rail the drag goes left.
                const float from = std::clamp(edge - end * 0.1f, -REACH, REACH);
                const float way = meetsTheRail ? -end : end;
                SCOPED_TRACE(fmt::format("{} at x {:.1f} z {:.1f}, dragged {}", level.Guid(), from, wall.min.z,
                                         way < 0 ? "left" : "right"));

                // The index has not moved, so this loads the same level again and gives each
                // attempt a fresh creature and track.
                LoadNext();
                Body().Level().ChangeSnakeLevel(7, {});
                Player()->Host().SetPosition({from, Position().y, wall.min.z - 3});
                Hold();
                bool isPushed = false;
                for (int step = 0; step < 90; ++step) {
                    Step();
                    // Gathered over all the steps, as a push may already be over when the loop
                    // ends.
                    isPushed |= Body().Movement().MovementModifier() != nullptr;
                }
                ASSERT_TRUE(isPushed);
                if (Position().z > wall.max.z) { // Glanced off and past.
                    // The finger has to be lifted on this way out too, since the next attempt
                    // presses it down again.
                    LetGo();
                    continue;
                }

                ++pinned;
                const float start = Position().x;
                const engine::Vector2 finger = engine::Screen::Size() * engine::Vector2(0.5f, 0.42f);
                for (int step = 1; step <= 60; ++step) {
                    // The position is worked out from the fixed start, not from the last step:
                    // step 30 of 60 puts the finger 0.15 of the screen's width away.
                    engine::Input::Move(finger +
                                        engine::Vector2(way * DRAG * float(step) / 60, 0) * engine::Screen::Size().x);
                    Step();
                }
                StepSeconds(0.5);
                // Multiplying by the direction makes movement along the drag positive on either
                // side. Going from 3 to 0.5 on a left drag counts as 2.5, which passes; getting
                // beyond the wall passes as well.
                EXPECT_TRUE(Position().z > wall.max.z || way * (Position().x - start) > 2)
                    << "from x " << start << " to " << Position().x;
                LetGo();
            }
        Play();
        Levels().IncreaseLevelIndex();
        LoadNext();
    }
    // Without this the test would also pass if every creature glanced off and no drag was ever
    // tried.
    EXPECT_GT(pinned, 0) << "no wall held a creature up";
}
