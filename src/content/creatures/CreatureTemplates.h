#pragma once

// The creatures of the running levels.

#include "engine/scene/GameObject.h"
#include "game/run/enemies/SnakeEnemy.h"

namespace content {

struct EnemySettings {
    int level = 1;
    float speed = 3;                ///< Units a second.
    bool growsWithUpgrades = false; ///< Keeps up with the player's length upgrades twice over.
    /// The points that it runs through, relative to where it starts. Empty: it stands.
    std::vector<engine::Vector3> path;
    float width = 0.85f; ///< Its scale before any level is added; the player's is 1.
    float length = 2.5f; ///< Its length before any level is added.
};

/// Adds an enemy under `parent` with its head at `localPosition`, on the ground. Its path is a sibling, which stays
/// put.
game::SnakeEnemy& AddEnemy(engine::GameObject& parent, engine::Vector3 localPosition, const EnemySettings& settings);

/// Registers the player's templates, "Prefabs/Game/<CreatureType>".
void RegisterCreatures();

} // namespace content
