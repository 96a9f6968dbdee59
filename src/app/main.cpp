/*
 * Runs the game: reads the options, prepares the engine, opens the window and loops until
 * something asks to quit. Each turn of the loop takes in events, makes the steps that are due and
 * then draws one picture, however many steps there were.
 */
#include "app/CommandLine.h"
#include "device/Links.h"
#include "device/Watchdog.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Window.h"

namespace {

void Play(const app::Options& options)
{
    // Must come first: it sets the assets' root, and the window's icon below is loaded as an
    // asset.
    app::Prepare(options);
    engine::Window window({.title = "Marovane",
                           .width = options.width,
                           .height = options.height,
                           .icon = engine::Texture::LoadAsset("Halvoren/AppIcon")});
    engine::Random() = engine::RandomStream(static_cast<std::uint64_t>(device::SessionId()));
    device::Watchdog::SetAllowed(true);
    device::Links::SetBrowser("xdg-open");

    app::Launch();
    while (!engine::Application::IsQuitRequested()) {
        window.PumpEvents();
        for (int steps = window.WaitForSteps(); steps > 0; --steps)
            engine::Loop::Step();
        window.Draw();
        window.Present();
    }
    engine::Loop::Shutdown();
    engine::Preferences::Close();
}

} // namespace

int main(int argc, char** argv)
{
    app::Options options;
    CLI::App commandLine("Steer a growing creature through running levels and an arena.", "marovane");
    app::AddOptions(commandLine, options);
    // Help, the version and usage errors end here, before a window or a save is opened.
    if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv))
        return *exitCode;

    try {
        Play(options);
        return engine::Application::ExitCode();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Marovane cannot go on: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
