/*
 * Tests the programs from outside, by their exit codes, their messages and the driver's answers.
 * Bad arguments and unreadable files must end a program with a message that names the cause. A
 * failed command on standard input leaves the driver running, while in a script file the first
 * failure ends it.
 */
#include "playtest/Driver.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::HasSubstr;

TEST(ProgramsTest, ABadCommandLineOrNoDisplayIsAClearError)
{
    // The programs inherit this environment, so the game finds no display to open a window on.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("SDL_VIDEODRIVER");
    const TemporaryFolder data;
    // Read whole, an endless file such as /dev/zero would fill the memory.
    for (const char* name : {"huge.json", "huge.play"})
        data.Write(name, std::string(2 << 20, ' '));
    // A wrong command line gives 2, and anything that fails after it was understood gives 1.
    constexpr int USAGE = 2, FAILURE = 1;
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
        std::string input = {};
    } cases[] = {{"marovane", {"--fly"}, USAGE, "--fly"},
                 {"marovane", {"--size", "5x5"}, USAGE, "540x960"},
                 {"marovane", {"--data", data.Path()}, FAILURE, "display"},
                 {"marovane", {"--data", data.Path(), "--device", "nowhere.json"}, FAILURE, "nowhere.json"},
                 {"marovane",
                  {"--data", data.Path(), "--device", data.Path() + "/huge.json"},
                  FAILURE,
                  "huge.json: is too large"},
                 {"marovane-playtest", {"nowhere.play"}, FAILURE, "nowhere.play"},
                 {"marovane-playtest", {data.Path() + "/huge.play"}, FAILURE, "huge.play: is too large"},
                 {"marovane-playtest", {"--no-render", "-"}, FAILURE, "a line is too large", std::string(2 << 20, ' ')},
                 {"marovane-playtest", {"--seed", "x", "-"}, USAGE, "--seed"},
                 {"marovane-playtest", {}, USAGE, "SCRIPT"}};
    for (const auto& [program, arguments, exitCode, message, input] : cases) {
        Process process(program, arguments);
        // The 2 MiB line does not fit in a pipe, so the write goes on until the program has read
        // it or ended. In the latter case it merely fails, as Process ignores SIGPIPE.
        if (!input.empty())
            process.WriteLine(input);
        EXPECT_EQ(process.Finish(), exitCode) << message;
        EXPECT_THAT(process.Errors(), HasSubstr(message));
    }
}

TEST(DriverTest, OnStandardInputAFailureEndsNothing)
{
    const TemporaryFolder data;
    Driver game(data);
    // Before the launch there is no game to wait for, yet the driver must answer and accept the
    // launch that follows.
    EXPECT_THAT(game.Try("wait 1")["error"].AsString(), HasSubstr("not been launched"));
    game.Play("launch\nsettle");
    for (const char* command :
         {"fly", "launch", "wait", "wait -1", "wait 1 2", "tap Nothing", "move 0.5 0.5", "pref Coins [1]",
          "device gravity 1", "device online 3", "expect panel NOTHING", "expect value nothing != 1",
          "expect text \"open", "until scene Tessivol within 1", "shot a.png"}) {
        // Try returns the refusal for inspection, where Play would throw.
        const engine::Json answer = game.Try(command);
        EXPECT_FALSE(answer["ok"].AsBool(true)) << command;
        EXPECT_NE(answer["error"].AsString(), "") << command;
    }
    // Still on the first level: none of the commands above has ended the driver or left the menu
    // changed.
    game.Play("expect text \"LEVEL 1\" # Still there.");
    game.Quit();
}

TEST(DriverTest, SettlingWhileBuyingEndsWhereUnlockDoesNothing)
{
    // The skins' first grid is owned and their second is not, so Unlock is tappable there but can unlock nothing.
    const TemporaryFolder data;
    Driver game(data);
    // The purchases are JSON within a JSON string, hence the escaped quotes, which the raw string
    // passes on as they are.
    game.Play(R"(pref HalvorenGDPR 1
                 pref CurrenLevelIndex 6
                 pref Coins 100000
                 pref PurchasesJSON "{\"Items\":[\"Snake 1\",\"Snake 2\",\"Snake 3\",\"Snake 4\",\"Snake 5\",\"Snake 6\",\"Snake 7\",\"Snake 8\",\"Snake 9\"]}"
                 launch
                 settle buying)");
    const engine::Json state = game.State();
    const std::string owned = state["prefs"]["PurchasesJSON"].AsString();
    // Items of two other kinds were bought, so settling did go through the shop before it came to
    // the skins.
    for (const char* item : {"Dragon 3", "Chef Hat"})
        EXPECT_THAT(owned, HasSubstr(item));
    EXPECT_THAT(owned, testing::Not(HasSubstr("Snake 10")));
    game.Quit();
}

TEST(DriverTest, AScriptStopsAtItsFirstFailureOrOnAnUnexpectedError)
{
    const TemporaryFolder folder;
    const auto run = [&](const std::string& script) {
        folder.Write("script", script);
        Process driver("marovane-playtest", {"--no-render", folder.Path() + "/script"});
        // Finishing first makes sure that the errors are complete when they are read.
        const int code = driver.Finish();
        return std::pair(code, driver.Errors());
    };
    EXPECT_THAT(run("launch\n\nsettle\nexpect scene Tessivol\nwait 1\n"),
                testing::Pair(1, testing::AllOf(HasSubstr("script:4"), HasSubstr("LEVEL 1"))));

    // Each command here succeeds, but being offline logs an error, and that alone fails the
    // script. Naming the error in an expect makes it an expected one, and the same script passes.
    const std::string faulty = "device online false\nlaunch\nsettle\n";
    EXPECT_THAT(run(faulty), testing::Pair(1, HasSubstr("an error was logged")));
    EXPECT_EQ(run(faulty + "expect log \"Fetching failed\"\n").first, 0);
}

} // namespace
} // namespace test
