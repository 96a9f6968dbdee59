/*
 * Turns the command line into session options and hands them with the script to RunScript, whose
 * result becomes the exit code. When parsing already yields an exit code, the program ends before
 * any of the script runs.
 */
#include "app/CommandLine.h"
#include "playtest/Script.h"

int main(int argc, char** argv)
{
    playtest::Options options;
    std::string script;
    bool isVerbose = false;
    CLI::App commandLine("Runs the real game offscreen, on virtual time, by a script.", "marovane-playtest");
    app::AddOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Seeds the game's and the driver's random numbers (default 1)");
    // The leading `!` makes this a negative flag: giving --no-render stores false in isRendering.
    commandLine.add_flag("!--no-render", options.isRendering, "Draw nothing");
    commandLine.add_option("--draw-every", options.drawEvery, "Steps between pictures (default 6); 0 draws only shots");
    commandLine.add_flag("--verbose", isVerbose, "Write every log line to standard error");
    commandLine.add_option("SCRIPT", script, "A script file, or - for standard input")->required();
    if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv))
        return *exitCode;

    if (isVerbose)
        engine::Log::SetConsoleSeverity(engine::Severity::Info);
    return playtest::RunScript(script, options);
}
