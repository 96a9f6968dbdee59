#pragma once

// The panels that only the running mode has.

#include "engine/scene/GameObject.h"

namespace engine {
class PreviewStage;
}

namespace content {

void AddMainMenuPanel(engine::GameObject& uiRoot);
/// Also the tutorial hints' own panel.
void AddGameplayPanel(engine::GameObject& uiRoot);
void AddCompletePanel(engine::GameObject& uiRoot, engine::PreviewStage& stage);

} // namespace content
