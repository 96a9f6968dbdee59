#pragma once

// The crusher arena's scene and templates, in the pieces that ArenaContent.cpp puts together.

#include "engine/scene/GameObject.h"

namespace content {

/// The scene "Tessivol", the base level, the folder "Arenas/" and all that they spawn.
void RegisterArena();

/// "Arena/Base": the home island with its points, the camera and the water.
void BuildArenaBase(engine::GameObject& root);
/// "Arena/Stickman/<EnemyType>", from Configs/Stickmen.
void RegisterStickmen();
/// "Prefabs/Game/Crusher<CreatureType>" and "Prefabs/Game/Crusher<CreatureType>Satellite".
void RegisterArenaCreatures();
/// Every screen of the arena. Returns the UI root.
engine::GameObject& AddArenaInterface(engine::GameObject& scene);

} // namespace content
