#pragma once

namespace game {

/// Enters the load state of whichever mode is running, for the result panels that both modes carry.
void LoadLevelOfCurrentMode();

} // namespace game
