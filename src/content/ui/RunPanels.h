#pragma once

// The panels that only the running mode has.

#include "engine/scene/GameObject.h"

namespace content {

void AddMainMenuPanel(engine::GameObject& uiRoot);
/// Also the tutorial hints' own panel.
void AddGameplayPanel(engine::GameObject& uiRoot);
void AddCompletePanel(engine::GameObject& uiRoot);

} // namespace content
