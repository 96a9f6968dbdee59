#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

ENGINE_ENUM(EnemyType, Small, Medium, Big);

/// The arena's stickmen.
struct CrusherEnemiesConfig {
    std::vector<engine::Template> Enemies; ///< In the order of EnemyType.

    /// Empty when the list is too short.
    engine::Template GetEnemy(EnemyType type) const
    {
        const auto index = static_cast<std::size_t>(type);
        return index < Enemies.size() ? Enemies[index] : engine::Template();
    }

    void Read(engine::RecordReader& read) { read("Enemies", Enemies); }
};

} // namespace game
