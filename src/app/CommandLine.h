#pragma once

#include "app/Startup.h"
#include "device/DeviceInfo.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace app {

/// Declares the options that the game and the playtest driver share.
inline void AddOptions(CLI::App& commandLine, Options& options)
{
    const auto readSize = [&options](const std::string& text) {
        constexpr int SMALLEST = 64, LARGEST = 8192;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
            std::min(options.width, options.height) < SMALLEST || std::max(options.width, options.height) > LARGEST)
            throw CLI::ValidationError("--size", "must be like 540x960, each side from 64 to 8192");
    };
    commandLine.add_option("--data", options.dataFolder, "Where the save and the journal are kept")->type_name("DIR");
    commandLine.add_option("--assets", options.assetsFolder, "Use these assets instead of the game's own")
        ->type_name("DIR");
    commandLine.add_option("--device", options.deviceFile, "A device profile to lay over the default one")
        ->type_name("FILE");
    commandLine.add_option_function<std::string>("--size", readSize, "The picture's size (default 540x960)")
        ->type_name("WxH");
    commandLine.set_version_flag("--version", "Marovane " + device::DeviceInfo::Current().applicationVersion);
}

/// Reads the command line. Help and the version are printed and answered with 0; a usage error is printed as the parser
/// words it and answered with 2, as command-line programs do. Empty when the program is to go on.
inline std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv)
{
    constexpr int USAGE_ERROR = 2;
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : USAGE_ERROR;
    }
}

} // namespace app
