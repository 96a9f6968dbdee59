/*
 * Runs the game on a copy of the assets in which one file is missing or wrong, and checks that it
 * stops with a message a modder could act on. Each row of the table becomes one test. A save is
 * first made with the intact assets, then a script plays on the damaged copy, and at the end the
 * intact assets open the same save again to show that its coins survived.
 */
#include "engine/assets/Assets.h"
#include "playtest/Saves.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

struct BadAsset {
    const char* name;
    const char* file;
    const char* content; ///< Null for a missing file.
    const char* detail;  ///< What the message says beside the file's name.
};

// The message must contain both the file and the detail. BadFirstLevel, for one, has to name
// Levels/Base/03.json and also "pieces[0]", the element at fault.
const BadAsset BAD_ASSETS[] = {
    {"MissingConfig", "Configs/GameConfig.json", nullptr, "no such file"},
    {"TruncatedConfig", "Configs/GameConfig.json", R"({"BaseLevels": [)", "line 1"},
    {"UnknownField", "Configs/EffectsConfig.json", R"({"Sparkle": 1})", "Sparkle"},
    {"BadProfile", "device.json", R"({"online": "yes"})", "online"},
    {"BadFirstLevel", "Levels/Base/03.json", R"({"length": 90, "pieces": [{"piece": "lava", "z": 9}]})", "pieces[0]"},
    {"MissingNextLevel", "Levels/Base/04.json", nullptr, "no such file"},
    {"BadStyle", "Styles/Lagoon.json", R"({"FogEnd": "far"})", "FogEnd"},
    {"BadModel", "Models/Food/Snake.json", R"({"parts": [{"shape": "blob"}]})", "parts[0].shape"},
    {"CircularCreature", "Configs/Creatures/Snake.json", R"({"extends": "Configs/Creatures/Snake"})", "extends"},
    {"BadArena", "Arenas/Base/01.json", "{}", "terrain: is missing"},
    {"NoIncomeLevels", "Configs/UpgradesConfig.json", R"({"RewardUpgradesValues": []})",
     "RewardUpgradesValues: must not be empty"},
    {"NoPillarHitPoints", "Configs/GameConfig.json", R"({"SecondFinishConfig": {"FinishInitialHealthPoints": []}})",
     "FinishInitialHealthPoints: must not be empty"},
};

using BadAssetTest = testing::TestWithParam<BadAsset>;

TEST_P(BadAssetTest, StopsTheGameWithTheFileAndTheField)
{
    const TemporaryFolder assets, data;
    fs::copy(engine::Assets::Root(), assets.Path(), fs::copy_options::recursive);
    // Removing fails if the file is not there, so a row whose asset has moved stops here instead
    // of testing a file that nothing reads.
    ASSERT_TRUE(fs::remove(assets.Path() + "/" + GetParam().file));
    if (GetParam().content)
        assets.Write(GetParam().file, GetParam().content);
    // This driver is a temporary: it has ended by the next statement and no longer holds the save.
    // Index 2 counts from zero, so 03.json is the first level played and 04.json the next.
    Driver(data).Play("pref CurrenLevelIndex 2\npref Coins 1500\nquit");

    // Two levels and the arena are played because some files are only needed later on.
    data.Write("script", fmt::format("launch\nsettle\n{0}\n{0}\n{1}\n", PLAY_LEVEL, ENTER_ARENA));
    Process game("marovane-playtest",
                 {"--data", data.Path(), "--assets", assets.Path(), "--no-render", data.Path() + "/script"});
    EXPECT_EQ(game.Finish(), 1);
    const std::string errors = game.Errors();
    EXPECT_THAT(errors, testing::AllOf(testing::HasSubstr(GetParam().file), testing::HasSubstr(GetParam().detail)));
    // Exit code 1 alone could also come from another failure, so the text is searched for signs of
    // one.
    EXPECT_THAT(errors, testing::Not(testing::AnyOf(testing::HasSubstr("did not"), testing::HasSubstr("Sanitizer"))));

    // Levels finished before the stop may have added coins, hence at least 1500.
    Driver(data).Play("expect value prefs.Coins >= 1500");
}

INSTANTIATE_TEST_SUITE_P(Assets, BadAssetTest, testing::ValuesIn(BAD_ASSETS),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace test
