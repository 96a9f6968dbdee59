#include "playtest/Driver.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::HasSubstr;

TEST(ProgramsTest, ABadCommandLineOrNoDisplayIsAClearError)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("SDL_VIDEODRIVER");
    const TemporaryFolder data;
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {{"marovane", {"--fly"}, "--fly"},
                 {"marovane", {"--size", "5x5"}, "540x960"},
                 {"marovane", {"--data", data.Path()}, "display"},
                 {"marovane", {"--data", data.Path(), "--device", "nowhere.json"}, "nowhere.json"},
                 {"marovane-playtest", {"nowhere.play"}, "nowhere.play"}};
    for (const auto& [program, arguments, message] : cases) {
        Process process(program, arguments);
        EXPECT_THAT(process.Finish(), testing::AllOf(testing::Gt(0), testing::Lt(128))) << message;
        EXPECT_THAT(process.Errors(), HasSubstr(message));
    }
}

TEST(DriverTest, OnStandardInputAFailureEndsNothing)
{
    const TemporaryFolder data;
    Driver game(data);
    EXPECT_THAT(game.Try("wait 1")["error"].AsString(), HasSubstr("not been launched"));
    game.Play("launch\nsettle");
    for (const char* command :
         {"fly", "launch", "wait", "wait -1", "wait 1 2", "tap Nothing", "move 0.5 0.5", "pref Coins [1]",
          "device gravity 1", "device online 3", "expect panel NOTHING", "expect value nothing != 1",
          "expect text \"open", "until scene Tessivol within 1", "shot a.png"}) {
        const engine::Json answer = game.Try(command);
        EXPECT_FALSE(answer["ok"].AsBool(true)) << command;
        EXPECT_NE(answer["error"].AsString(), "") << command;
    }
    game.Play("expect text \"LEVEL 1\" # Still there.");
    game.Quit();
}

TEST(DriverTest, AScriptStopsAtItsFirstFailureOrOnAnUnexpectedError)
{
    const TemporaryFolder folder;
    const auto run = [&](const std::string& script) {
        folder.Write("script", script);
        Process driver("marovane-playtest", {"--no-render", folder.Path() + "/script"});
        const int code = driver.Finish();
        return std::pair(code, driver.Errors());
    };
    EXPECT_THAT(run("launch\n\nsettle\nexpect scene Tessivol\nwait 1\n"),
                testing::Pair(1, testing::AllOf(HasSubstr("script:4"), HasSubstr("LEVEL 1"))));

    const std::string faulty = "device online false\nlaunch\nsettle\n";
    EXPECT_THAT(run(faulty), testing::Pair(1, HasSubstr("an error was logged")));
    EXPECT_EQ(run(faulty + "expect log \"Fetching failed\"\n").first, 0);
}

} // namespace
} // namespace test
