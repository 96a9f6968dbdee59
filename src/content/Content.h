#pragma once

namespace content {

/// Registers every scene and template of the game under its path. Call it once, before the first scene is loaded.
void RegisterAll();

} // namespace content
