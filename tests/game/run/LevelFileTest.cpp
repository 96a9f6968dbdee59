#include "RunTest.h"
#include "engine/physics/Physics.h"
#include "game/run/track/Food.h"
#include "game/run/track/FoodContainer.h"

#include <gmock/gmock.h>

using LevelFileTest = test::RunTest;

TEST_F(LevelFileTest, EveryLevelBuildsWithFoodOnEverySpot)
{
    _config->BaseLevels->Levels.clear();
    for (const std::string& path : engine::Assets::List("Levels"))
        _config->BaseLevels->Levels.emplace_back(path);
    LaunchToMenu();

    for (const game::LevelReference& level : *_config->BaseLevels) {
        SCOPED_TRACE(level.Guid());
        EXPECT_TRUE(level.Guid().ends_with(Level().Host().Name()));
        EXPECT_EQ(All<game::Food>().size(), All<game::FoodContainer>().size());
        Play();
        Levels().IncreaseLevelIndex();
        LoadNext();
    }
}

TEST_F(LevelFileTest, AMistakeIsReportedWithItsPlace)
{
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
    EXPECT_THROW(ReadLevel(R"({"length": 50, "finish": {"kind": "path", "gaps": [5, 9, 9, 12, 15]}})"),
                 engine::AssetError);
}

TEST_F(LevelFileTest, OverlappingHolesLeaveExactlyTheRestOfTheRoad)
{
    Open(LevelOf(R"({"piece": "hole", "z": 10, "x": -1, "width": 2, "length": 10},
                    {"piece": "hole", "z": 15, "x": 0, "width": 2, "length": 10},
                    {"piece": "hole", "z": 15, "x": 3, "width": 3, "length": 2})"));
    const auto rowAt = [](float z) {
        std::string row;
        for (float x = -3.25f; x < 3.5f; x += 1)
            row += engine::Physics::Raycast({x, 5, z}, engine::Vec::Down, 10,
                                            engine::LayerMask::Of(game::LayerType::Ground))
                       ? '#'
                       : '.';
        return row;
    };
    EXPECT_EQ(rowAt(12), "##..###");
    EXPECT_EQ(rowAt(16), "##.....");
    EXPECT_EQ(rowAt(19), "##...##");
    EXPECT_EQ(rowAt(24), "###..##");
    EXPECT_EQ(rowAt(26), "#######");
}
