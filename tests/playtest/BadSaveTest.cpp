/*
 * Damages a save in many ways and expects the game to play on. A tour through the game first fills
 * a save with values. Those values are then written into a new folder, some of them damaged, and
 * the same tour is repeated on them. The tests at the end damage the save file as a whole, fill
 * the disk, and start two games on one save.
 */
#include "playtest/Saves.h"

#include <climits>
#include <filesystem>

namespace test {
namespace {

using engine::Json;

/// Touches everything that reads the save: the menu, the shop, a level with its result, and the arena.
void Tour(Driver& game)
{
    game.Play("launch\nsettle");
    // Try ignores a refusal, since a damaged save may leave too few coins or no such button. It
    // still throws if the driver dies.
    game.Try("tap LengthUpgrade");
    game.Try("tap IncomeUpgrade");
    // A damaged level index can lock the shop, and the arena below, so their absence is no
    // failure.
    if (Holds(game, "button Shop")) {
        game.Play("tap Shop\nwait 0.5");
        game.Try("tap Unlock");
        game.Play("wait 2\nsettle");
    }
    game.Play(PLAY_LEVEL);
    if (Holds(game, "button Arena")) {
        game.Play(ENTER_ARENA);
        game.Play("walk prey\nwalk sell\nwait 3\nwalk upgrades\nwait 1");
        game.Try("tap CapacityUpgrade");
        game.Play("settle");
    }
}

/// Leaves a save in `data` that has been through the tour, and returns its values.
Json MakeUsedSave(const TemporaryFolder& data)
{
    Driver game(data);
    game.Play(LATE_SAVE);
    // Only keys present in the save get damaged later, so those the tour might not write are set
    // here.
    for (const char* key :
         {"AdditionalTerm", "LastFinishPillarIndex", "FinishCompleteCounter", "RateUsShowCount",
          "ProjectilesBirfucationUpgradesCount", "HatsPurchaseCounter", "SkinsPurchaseCounter", "CurrentStyleID",
          "CURRENT_HAT_INDEX_KEY", "UpgradeLevel_Speed", "UpgradeLevel_RecoveryRate"})
        game.Play(fmt::format("pref {} 1", key));
    game.Play("pref SelectedHatName \"\"\npref SelectedSkinName \"Snake 1\"");
    Tour(game);
    // The state must be read before Quit, as nothing answers afterwards.
    const Json prefs = game.State()["prefs"];
    game.Quit();
    return prefs;
}

// One way to spoil a value. A function that has no use for the value's type returns null, and
// ExpectToSurvive then writes the original.
struct Damage {
    const char* name;
    /// The damaged value, or null to leave it as it is.
    Json (*apply)(const Json& value);
};

// The number is a template argument, so each use is a plain function that fits the pointer in
// Damage. Strings are left alone.
template<int NUMBER>
Json Becomes(const Json& value)
{
    return value.IsNumber() ? Json(NUMBER) : Json();
}

// The first three rows change only strings and the last four only numbers, while WrongTypes turns
// strings into numbers and anything else into a string.
const Damage DAMAGES[] = {
    {"Garbage", [](const Json& value) { return value.IsString() ? Json("\x01{]%s ../\xC3\xBF") : Json(); }},
    {"Truncated",
     [](const Json& value) {
         // Half is rounded down: the 21 characters of {"Items":["Snake 1"]} become the 10 of
         // {"Items":[, which no longer parse.
         return value.IsString() ? Json(value.AsString().substr(0, value.AsString().size() / 2)) : Json();
     }},
    {"UnknownItems",
     [](const Json& value) {
         return value.IsString() ? Json(R"({"Items":["Gone",7,null],"LevelIndex":[]})") : Json();
     }},
    {"WrongTypes", [](const Json& value) { return value.IsString() ? Json(3) : Json("3"); }},
    {"Negative", Becomes<-7>},
    {"Smallest", Becomes<INT_MIN>},
    {"Huge", Becomes<1'000'000>},
    {"Largest", Becomes<INT_MAX>},
};

/// Damages the keys that `isVictim` picks. The game may report that, but must play on and keep every key.
void ExpectToSurvive(const Json& save, const Damage& damage, const std::function<bool(const std::string&)>& isVictim)
{
    const TemporaryFolder data;
    Driver game(data);
    // Undamaged values are written too, so that the save is complete. All this comes before the
    // launch at the start of the tour.
    for (const auto& [key, value] : save.AsObject()) {
        const Json damaged = isVictim(key) ? damage.apply(value) : Json();
        game.Play(fmt::format("pref {} {}", key, (damaged.IsNull() ? value : damaged).Dump()));
    }
    Tour(game);

    // State would fail the test for each logged error, but here the game may report the damage.
    // Only texts that start with "Exception" count.
    const Json state = game.Try("state");
    for (const Json& line : state["log"].AsArray())
        EXPECT_FALSE(line["text"].AsString().starts_with("Exception")) << line["text"].AsString();
    for (const auto& [key, value] : save.AsObject())
        EXPECT_TRUE(state["prefs"].Find(key)) << key;
    // With the damage Negative, Coins starts at -7, and the game must have put that right by now.
    for (const char* currency : {"Coins", "CrusherCoins"})
        EXPECT_GE(state["prefs"][currency].AsInt(), 0) << currency;
    // Quit checks the log again, but only what came after the state above, so the reports of
    // damage do not fail it.
    game.Quit();
}

using DamagedValuesTest = testing::TestWithParam<Damage>;

TEST_P(DamagedValuesTest, TheGamePlaysOn)
{
    const TemporaryFolder used;
    const Json save = MakeUsedSave(used);
    ExpectToSurvive(save, GetParam(), [](const std::string&) { return true; });
    // A damaged level index can lock the shop and the arena, and so hide what else is wrong.
    ExpectToSurvive(save, GetParam(),
                    [](const std::string& key) { return key != "CurrenLevelIndex" && key != "AdditionalTerm"; });
}

/// Too slow for every run: --gtest_also_run_disabled_tests.
TEST_P(DamagedValuesTest, DISABLED_OneKeyAtATime)
{
    const TemporaryFolder used;
    const Json save = MakeUsedSave(used);
    for (const auto& [victim, value] : save.AsObject()) {
        // Null means this damage does not touch the key, and the run would only repeat an
        // undamaged tour.
        if (GetParam().apply(value).IsNull())
            continue;
        SCOPED_TRACE(victim);
        // Play throws when a command fails. Catching that here lets the remaining keys have their
        // turn.
        EXPECT_NO_THROW(ExpectToSurvive(save, GetParam(), [&](const std::string& key) { return key == victim; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedValuesTest, testing::ValuesIn(DAMAGES),
                         [](const auto& test) { return test.param.name; });

TEST(BadSaveTest, ADamagedFileIsKeptAndTheGameStartsFresh)
{
    const TemporaryFolder data;
    data.Write("save.db", std::string(9000, 'x'));
    Driver game(data);
    game.Play("expect log \"starts fresh\"\nlaunch\nsettle\nexpect text \"LEVEL 1\"");
    // The size shows that the whole file was set aside, not cut short or written over.
    EXPECT_EQ(std::filesystem::file_size(data.Path() + "/save.db.damaged-1"), 9000u);
    game.Quit();
}

TEST(BadSaveTest, OnAFullDiskTheGamePlaysOnAndSavesOnceThereIsRoom)
{
    const TemporaryFolder data;
    Driver game(data);
    game.Play(MIDDLE_SAVE);
    game.Play("launch\nsettle");
    game.SetDiskFull(true);
    // The purchase and the level are both made while nothing can be written.
    game.Play("tap IncomeUpgrade\nexpect log \"could not be written\"\nautoplay\nsettle");
    game.SetDiskFull(false);
    game.Play("background 1");
    // A kill leaves no chance to save on the way out, so what is found below was written by the
    // time "background 1" was answered.
    game.Kill();

    Driver(data).Play("expect pref InComeLevel 1\nexpect pref CurrenLevelIndex 7");
}

TEST(BadSaveTest, ASecondGameOnTheSameSaveStops)
{
    const TemporaryFolder data;
    // This driver lives until the end of the test, so it still holds the save when the second
    // program starts.
    Driver first(data);
    first.Play("launch");
    Process second("marovane", {"--data", data.Path()});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_NE(second.Errors().find("Another running game"), std::string::npos);
}

} // namespace
} // namespace test
