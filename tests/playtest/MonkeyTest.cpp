/*
 * Sends random input to the game under changing device conditions and checks that it can still be
 * played afterwards. The seed chooses the save, the device settings and the driver's own
 * randomness. Bots play between the bursts of input, and the currencies are checked after each
 * round and at the end.
 */
#include "engine/math/Random.h"
#include "playtest/Saves.h"

namespace test {
namespace {

/// MAROVANE_MONKEY_SEEDS in the environment asks for a longer campaign.
int SeedCount()
{
    const char* count = std::getenv("MAROVANE_MONKEY_SEEDS");
    return count ? std::atoi(count) : 18;
}

void ExpectNoDebts(Driver& game)
{
    // State also fails the test for errors logged since the last check.
    const engine::Json state = game.State();
    for (const char* currency : {"Coins", "CrusherCoins", "Bones"})
        EXPECT_GE(state["prefs"][currency].AsInt(), 0) << currency;
}

/// A monkey alone hardly ever crosses a finish line or fills up with bones, so the bots take it there.
void Rampage(Driver& game, int seed)
{
    engine::RandomStream random(static_cast<std::uint64_t>(seed));
    // Seed 7 takes the middle save, without consent required and online. Seed 0 takes the fresh
    // save, with consent required and offline.
    game.Play(std::array{FRESH_SAVE, MIDDLE_SAVE, LATE_SAVE}[static_cast<std::size_t>(seed % 3)]);
    game.Play(
        fmt::format("device consent_required {}\ndevice online {}\nlaunch\nmonkey 10", seed % 2 == 0, seed % 5 != 0));
    for (int round = 0; round < 4; ++round) {
        game.Play(fmt::format("device ad_fill {}\ndevice ad_display {}\ndevice online {}\nmonkey 30\nsettle",
                              random.Value() < 0.8f, random.Value() < 0.7f, random.Value() < 0.85f));
        // The arena is entered only in the third round, and only if its button is there.
        if (round == 2 && Holds(game, "button Arena"))
            game.Play(ENTER_ARENA);
        game.Play(Holds(game, "scene Tessivol") ? "walk prey" : "autoplay");
        game.Play("monkey 25");
        ExpectNoDebts(game);
    }
}

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, LeavesAGameThatCanBePlayed)
{
    const TemporaryFolder data;
    Driver game(data, {"--seed", std::to_string(GetParam())});
    Rampage(game, GetParam());

    game.Play("settle");
    ReturnToRun(game);
    // The menu has to disappear before it comes back, otherwise a bot that never started a run
    // would pass.
    game.Play("autoplay\nexpect not panel MAIN_MENU_PANEL\nsettle\nexpect panel MAIN_MENU_PANEL");
    ExpectNoDebts(game);
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, SeedCount()));

} // namespace
} // namespace test
