/*
 * Kills the game at random moments and checks that the save left behind is consistent. An
 * undisturbed run first records which coin balances belong to which possessions and how long each
 * command takes. Each victim then repeats the same commands from the same start, is killed within
 * one of them, and a new driver reads its save. The arena test instead kills at three chosen
 * moments, each run going on from the save of the one before.
 */
#include "engine/math/Random.h"
#include "playtest/Saves.h"

#include <thread>

namespace test {
namespace {

using engine::Json;

/// Each line ends with the game at rest.
const std::vector<std::vector<std::string>> EARN_AND_SPEND{{"tap LengthUpgrade"},
                                                           {"tap IncomeUpgrade"},
                                                           {"tap Shop", "wait 0.5"},
                                                           {"tap NextPage", "wait 0.5"},
                                                           {"tap Unlock", "wait 0.3", "wait 0.5", "wait 2"},
                                                           {"tap NextPage", "wait 0.5"},
                                                           {"tap Unlock", "wait 0.3", "tap Close", "settle"},
                                                           {"tap LengthUpgrade"},
                                                           {"autoplay", "settle"},
                                                           {"tap LengthUpgrade"}};

void Start(Driver& game)
{
    // Both the undisturbed run and the victims begin here, otherwise their balances could not be
    // compared. These commands are not among those timed, so no kill falls into them.
    game.Play("pref HalvorenGDPR 1\npref CurrenLevelIndex 2\npref Coins 50000\nlaunch\nsettle");
}

/// Everything that coins buy.
std::string Belongings(const Json& prefs)
{
    // The text serves as a key for the balances. Coins are left out, as they are what is looked up
    // by it.
    std::string all;
    for (const char* key : {"LengthLevel", "InComeLevel", "HatsPurchaseCounter", "CreaturesPurchaseCounter",
                            "SkinsPurchaseCounter", "PurchasesJSON"})
        all += fmt::format("{} {}, ", key, prefs[key].Dump());
    return all;
}

using KillTest = testing::TestWithParam<int>;

TEST_P(KillTest, NoPurchaseIsLeftHalfMade)
{
    // An undisturbed run shows which balances go with which belongings, and how long each command takes.
    using Clock = std::chrono::steady_clock;
    // The coins when these belongings were first seen and when they were last seen, which differ
    // if coins were earned in between without buying.
    std::map<std::string, std::pair<int, int>> balances;
    std::vector<std::pair<std::string, Clock::duration>> commands;
    {
        const TemporaryFolder data;
        Driver game(data);
        const auto noteBalance = [&] {
            const Json prefs = game.State()["prefs"];
            const int coins = prefs["Coins"].AsInt();
            // try_emplace keeps an entry that exists, so only its second number moves on: 300
            // coins and later 450 with the same belongings give 300 to 450.
            balances.try_emplace(Belongings(prefs), coins, coins).first->second.second = coins;
        };
        Start(game);
        noteBalance();
        for (const std::vector<std::string>& line : EARN_AND_SPEND) {
            for (const std::string& command : line) {
                const Clock::time_point start = Clock::now();
                game.Play(command);
                commands.emplace_back(command, Clock::now() - start);
            }
            // Noted only at the end of a line, when the game is at rest and no purchase is under
            // way.
            noteBalance();
        }
    }
    // The start, three length upgrades, one income upgrade and two unlocks make seven. With fewer,
    // something was not bought and the kills would prove little.
    ASSERT_GE(balances.size(), 7u);

    // Each batch has its own seed, so its choice of commands and delays can be repeated, though
    // the exact moment of a kill still depends on timing.
    engine::RandomStream random(static_cast<std::uint64_t>(GetParam()));
    for (int kill = 0; kill < 25; ++kill) {
        const TemporaryFolder data;
        // The command to be killed in. It is dereferenced, so it must stay before the end.
        const auto last = commands.begin() + random.Range(0, static_cast<int>(commands.size()));
        SCOPED_TRACE(fmt::format("killed in command {}: {}", last - commands.begin(), last->first));
        Driver victim(data);
        Start(victim);
        for (auto command = commands.begin(); command != last; ++command)
            victim.Play(command->first);
        // Play would wait for the answer, and the kill would come too late. For a command that
        // took 400 ms, a draw of 0.25 kills it about 100 ms after it was sent.
        victim.WriteLine(last->first);
        std::this_thread::sleep_for(last->second * random.Value());
        victim.Kill();

        Driver game(data);
        // Read before the launch, so this is what the save holds and not what the game has since
        // made of it.
        const Json prefs = game.State()["prefs"];
        const auto balance = balances.find(Belongings(prefs));
        // Belongings that the undisturbed run never had at rest mean a purchase was saved in part.
        ASSERT_NE(balance, balances.end()) << Belongings(prefs);
        // Fewer coins would mean paying without getting the goods, and more would mean goods that
        // were not paid for.
        EXPECT_GE(prefs["Coins"].AsInt(), balance->second.first) << Belongings(prefs);
        EXPECT_LE(prefs["Coins"].AsInt(), balance->second.second) << Belongings(prefs);
        // The save must also still lead to the main menu, without errors in the log.
        game.Play("launch\nuntil panel MAIN_MENU_PANEL");
        game.State();
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, KillTest, testing::Range(0, 8));

TEST(ArenaKillTest, WhatTheArenaHasEarnedIsKeptAtEveryMoment)
{
    const TemporaryFolder data;
    // All victims share one folder. Kill waits for the process to end, so the save is free for the
    // next one.
    const auto killedAfter = [&](std::string_view commands) {
        Driver victim(data);
        victim.Play(commands);
        victim.Kill();
    };
    // Straight after the last meal, while the buildings are still collapsing.
    killedAfter(R"(
        pref HalvorenGDPR 1
        pref CurrenLevelIndex 4
        pref CrusherCurrenLevelIndex 1
        pref IsUpgradesTutorialShowed 1
        pref IsBackToCoreTutorialShowed 1
        launch
        settle
        tap Arena
        until scene Tessivol
        settle
        autoplay)");
    // The settings made for the first victim are already in the save and are not repeated.
    const std::string reenter = fmt::format("launch\nsettle\n{}\n", ENTER_ARENA);
    // A chest on offer.
    killedAfter(reenter + "expect pref Coins 240\nwalk chest\nuntil button NoThanks within 5");
    // The doubled reward of the other, still counting up.
    killedAfter(reenter + "walk chest\nuntil button NoThanks within 5\ntap NoThanks\nwait 3\nwalk chest\n"
                          "until button TakeDouble within 5\nwait 0.5\ntap TakeDouble\nuntil ad rewarded within 2\n"
                          "wait 3.5\ntap AdClose\nwait 0.3");

    Driver game(data);
    // Coins are the same 240 as before the chests, and no chest may be left over to be opened a
    // second time.
    game.Play(reenter +
              "expect pref Coins 240\nexpect pref CrusherCoins 660\nexpect pref CRUSHER_UNOPENED_CHESTS null");
    game.Quit();
}

} // namespace
} // namespace test
