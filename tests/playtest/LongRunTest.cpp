/*
 * Plays long sessions to show that runs can be repeated and that nothing piles up. The first test
 * compares the final state of whole runs by seed. The second plays ten rounds of ten levels and an
 * arena trip each, and compares objects and memory after the first and the last.
 */
#include "playtest/Saves.h"

namespace test {
namespace {

using engine::Json;

TEST(DeterminismTest, TheSameSeedAndScriptGiveTheSameRun)
{
    const auto play = [](const char* seed) {
        const TemporaryFolder data;
        Driver game(data, {"--seed", seed});
        game.Play(MIDDLE_SAVE);
        game.Play("launch\nsettle\nautoplay\nsettle");
        game.Play(ENTER_ARENA);
        game.Play("walk prey\nmonkey 90");
        Json state = game.State();
        // Of the frame record only the number of steps is compared.
        state.Set("frame", state["frame"]["steps"]);
        return state.Dump();
    };
    const std::string first = play("7");
    EXPECT_EQ(play("7"), first);
    // A different seed must change something, or equal states would prove nothing.
    EXPECT_NE(play("8"), first);
}

TEST(SoakTest, AHundredLevelsAndTenTripsToTheArenaLeaveNothingBehind)
{
    const TemporaryFolder data;
    Driver game(data, {"--draw-every", "300"});
    // The first ten levels go round and round, so that both measurements find the same one waiting.
    Json levels;
    for (int number = 1; number <= 10; ++number)
        levels.Append(fmt::format("Levels/Base/{:02}", number));
    // Doubled braces are literal ones for fmt, and {0} puts the same ten levels into both lists.
    game.Play(fmt::format(R"(asset Configs/GameConfig {{"BaseLevels": {0}, "LoopLevels": {0}}})",
                          Json(Json::Object{{"Levels", levels}}).Dump()));
    game.Play("launch\nsettle");

    const auto playRound = [&game] {
        for (int level = 0; level < 10; ++level) {
            game.Play(PLAY_LEVEL);
            game.State();
        }
        game.Play(ENTER_ARENA);
        ReturnToRun(game);
        return std::pair(game.State()["objects"].AsNumber(), game.Memory());
    };
    // The first round is the baseline, so what is loaded once and kept does not count as growth.
    const auto [objects, memory] = playRound();
    for (int round = 2; round < 10; ++round)
        playRound();
    const auto [lastObjects, lastMemory] = playRound();
    fmt::print("{} to {} objects, {:.1f} to {:.1f} MiB\n", objects, lastObjects, memory, lastMemory);

    game.Play("expect pref CurrenLevelIndex 100");
    // Objects may differ by 5% either way, so 2000 may become 1900 to 2100. Memory is only limited
    // upwards.
    EXPECT_NEAR(lastObjects, objects, 0.05 * objects);
#ifndef __SANITIZE_ADDRESS__ // It holds on to freed memory, and reports leaks at the exit instead.
    EXPECT_LE(lastMemory, 1.05 * memory);
#endif
    game.Quit();
}

} // namespace
} // namespace test
