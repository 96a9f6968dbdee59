#pragma once

// The panels of the running mode.

#include "engine/scene/GameObject.h"

namespace engine {
class PreviewStage;
}

namespace game {
enum class GameType;
}

namespace content {

void AddMainMenuPanel(engine::GameObject& uiRoot);
/// Also the tutorial hints' own panel.
void AddGameplayPanel(engine::GameObject& uiRoot);
/// The arena carries one too.
void AddCompletePanel(engine::GameObject& uiRoot, engine::PreviewStage& stage, game::GameType mode);

} // namespace content
