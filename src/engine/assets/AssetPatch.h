#pragma once

#include "engine/core/Json.h"

namespace engine {

/// Lays `patch` over the JSON asset at `path` for every later read, as a file that extends it would. Where there is no
/// such file, the patch is the whole asset. Tests use it to pin the tuning that they count on.
void PatchAsset(const std::string& path, const Json& patch);

} // namespace engine
