/*
 * Checks how settings are read from JSON and what is worked out from them, such as level order,
 * node counts, heights and scales. Small configs are written inline so that the expected numbers
 * can be followed by hand, while the last test goes through the shipped assets. Reading also
 * validates: malformed reminder texts fail while the config is loaded, not when they are used.
 */
#include "game/GameTest.h"
#include "game/config/NotificationConfig.h"
#include "game/config/ScreensConfig.h"
#include "game/services/screens/AdLoadingScreen.h"
#include "game/services/screens/UIPanel.h"

namespace game {
namespace {

using engine::Vector3;
using Config = test::ServiceTest;

template<class T>
T Read(std::string_view text)
{
    const engine::Json json = engine::Json::Parse(text).value();
    return engine::Field(json, "Test.json").As<T>();
}

TEST_F(Config, TheLoopIsEnteredAtTheWholeIndexModuloItsLength)
{
    auto config =
        Read<GameConfig>(R"({"BaseLevels": {"Levels": ["a", "b", "c"]}, "LoopLevels": {"Levels": ["x", "y"]}})");
    std::string order;
    for (int i = 0; i < 6; ++i)
        order += config.GetLevelByIndex(i).Guid();
    // Past the three base levels the whole index is taken modulo 2, without subtracting 3 first: 3
    // gives y, 4 gives x, 5 gives y.
    EXPECT_EQ(order, "abcyxy");

    config.LoopLevels->Levels.clear();
    EXPECT_TRUE(config.GetLevelByIndex(3).IsEmpty());
    EXPECT_TRUE(config.GetLevelByIndex(-1).IsEmpty());
}

TEST_F(Config, NodeCountsRoundDownAndFollowTheEnemySettings)
{
    auto config = Read<CreatureConfig>(R"({
        "General": {"NodeDistance": 0.5}, "FirstLevelSettings": {"LengthForFirstLevel": 3.9},
        "Body": {"MaxLength": 11.9}, "Eating": {"MinSuctionSpeed": 1, "MaxSuctionSpeed": 5}})");
    // 3.9 / 0.5 = 7.8 nodes, of which 7 are whole.
    EXPECT_EQ(config.InitNodesCount(), 7);
    EXPECT_EQ(config.LengthForOneLevel(), 10);
    // 7.9 is halfway between the first length 3.9 and the maximum 11.9, so the speed is halfway
    // from 1 to 5.
    EXPECT_FLOAT_EQ(config.GetSuctionSpeed(7.9f), 3);

    // 1.4 / 0.5 = 2.8 gives 2 nodes. The new maximum equals the first length, which leaves no
    // range to grow through, so the suction speed falls back to its minimum.
    config.OverrideWithEnemySettings({.LengthForTheOneLevel = 1.4f, .MaxLength = 3.9f});
    EXPECT_EQ(config.LengthForOneLevel(), 2);
    EXPECT_EQ(config.GetSuctionSpeed(7.9f), 1);
}

TEST_F(Config, TheGroundDistanceFollowsTheLevelInEachMode)
{
    CreatureMovementConfig config{
        .GroundDistance = 9, .AdjustHeightSettings = {1, 11, 0.5f, 1.5f}, .CrusherHeightSettings = {1, 2, 0.2f, 0.3f}};
    config.AdjustHeight(7, GameType::Marovane);
    EXPECT_EQ(config.GroundDistance, 9);
    config.ShouldAdjustHeightWithGrowing = true;
    config.AdjustHeight(7, GameType::Marovane);
    // Level 7 is 6 / 10 of the way from 1 to 11, hence 0.5 + 0.6 = 1.1. The other mode uses its
    // own settings, whose range ends at level 2, so level 7 is clamped to 0.3.
    EXPECT_FLOAT_EQ(config.GroundDistance, 1.1f);
    config.AdjustHeight(7, GameType::Tessivol);
    EXPECT_FLOAT_EQ(config.GroundDistance, 0.3f);
}

TEST_F(Config, ProjectilesShrinkAsTheirNumberGrows)
{
    SecondFinishConfig config{.MaxBirfucationUpgradesCount = 5, .MinScale = 0.5f, .MaxScale = 1};
    // The scale falls from the first upgrade to the fifth: 3 is (3 - 1) / 4 = half way, so 0.75.
    // Counts of 0 and 7 are clamped to the ends.
    for (const auto& [upgrades, scale] : {std::pair{0, 1.0f}, {1, 1.0f}, {3, 0.75f}, {5, 0.5f}, {7, 0.5f}})
        EXPECT_EQ(config.GetProjectileFinalScale(upgrades), Vector3(scale));
    // With a maximum of 1 the range from 1 to 1 is empty, and the result must be the smallest
    // scale and not a division by zero.
    config.MaxBirfucationUpgradesCount = 1;
    EXPECT_EQ(config.GetProjectileFinalScale(1), Vector3(0.5f));
}

TEST_F(Config, AScreenIsFoundByItsClassWithoutLeavingAnythingBehind)
{
    const int objects = engine::Scene::ObjectCount();
    const ScreensConfig& screens = _resources.GetScreensConfig();
    // Every screen matches its base class, so the first in the list is returned.
    EXPECT_EQ(screens.GetScreenByType<ScreenBase>(), screens.Screens.front());
    EXPECT_TRUE(screens.GetScreenByType<AdLoadingScreen>().Path().ends_with("AdLoadingScreen"));
    EXPECT_THROW(screens.GetScreenByType<UIPanel>(), std::invalid_argument);
    // Objects destroyed during the lookups are gone only after a frame, so the count is compared
    // after a step.
    Step();
    EXPECT_EQ(engine::Scene::ObjectCount(), objects);
}

TEST_F(Config, ReminderTextsSplitAtTheirColons)
{
    const test::TemporaryFolder assets;
    engine::Assets::SetRoot(assets.Path());
    // Blank lines are skipped and commas kept. A text runs from the first colon to the next, so
    // "Time:10:30" gives "10".
    assets.Write("Good.txt", "Hello:One, two\r\n\r\nTime:10:30\n");
    assets.Write("Bad.txt", "No colon");
    assets.Write("Empty.txt", "\n");
    const auto read = [](const char* path) {
        return Read<NotificationConfig>(
            fmt::format(R"({{"Settings": {{"Tessivol": {{"NotificationTextAsset": "{}"}}}}}})", path));
    };

    const auto messages = read("Good").Settings.at(GameType::Tessivol).Notifications;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Title + "|" + messages[0].Text, "Hello|One, two");
    EXPECT_EQ(messages[1].Title + "|" + messages[1].Text, "Time|10");
    EXPECT_THROW(read("Bad"), engine::AssetError);
    EXPECT_THROW(read("Empty"), engine::AssetError);
}

TEST_F(Config, TheShippedAssetsLeaveNothingOut)
{
    _resources.Init();
    const GameConfig& config = _resources.GetGameConfig();

    const auto& places = config.VibrationConfig.VibrationPlaces;
    // The count is compared with a bool: a place must be listed exactly once, and None not at all.
    for (const VibrationPlaceType place : engine::EnumValues<VibrationPlaceType>())
        EXPECT_EQ(std::ranges::count(places, place, &VibrationConfig::VibrationPlace::VibrationPlaceType),
                  place != VibrationPlaceType::None)
            << engine::NameOf(place);
    EXPECT_EQ(config.NotificationConfig->Settings.size(), engine::EnumValues<GameType>().size());

    for (const auto& list :
         {config.BaseLevels, config.LoopLevels, config.BaseCrusherLevels, config.LoopCrusherLevels}) {
        EXPECT_GT(list->Length(), 0);
        for (const LevelReference& level : *list)
            EXPECT_TRUE(engine::Template::Exists(level.Guid())) << level.Guid();
    }
    EXPECT_FALSE(config.IsDebugMode);
}

} // namespace
} // namespace game
