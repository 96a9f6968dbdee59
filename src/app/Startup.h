#pragma once

#include "engine/core/Json.h"

// How the game starts, in a window or under the playtest driver.

#include <iosfwd>
#include <string>

namespace app {

struct Options {
    std::string dataFolder; ///< The save and the journal; empty for the player's own data folder.
    std::string assetsFolder;
    std::string deviceFile;
    int width = 540;
    int height = 960;
};

/// Points the engine at the assets, reads the device profile and opens the save and the journal. Throws, with a message
/// for the player, when one of them cannot be used.
void Prepare(const Options& options);

/// Loads the first scene.
void Launch();

/// A file outside the assets. Throws AssetError when it is missing, malformed or too large.
engine::Json ReadJsonFile(const std::string& path);

/// What is left of `file`, a file outside the assets that `path` names: a device profile, a script or a patch, each a
/// few kilobytes. Throws AssetError when there is more than a mebibyte, as in an endless file such as a device, rather
/// than fill the memory with it.
std::string ReadOutsideFile(std::istream& file, const std::string& path);

} // namespace app
