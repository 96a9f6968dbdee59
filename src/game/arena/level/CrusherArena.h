#pragma once

#include "engine/scene/Component.h"

namespace game {

class CrusherEnemySpawnBuilding;
class StickmanEnemy;

/// The root of one arena, which the base level swaps for the next when it is cleared.
class CrusherArena : public engine::Component {
public:
    /// Every building and zone lies under `enemyParent`; their order there indexes the save.
    explicit CrusherArena(engine::GameObject& enemyParent) : _enemyParent(enemyParent) {}

    engine::GameObject& EnemyParent() const { return *_enemyParent; }

    /// Halts the stickmen and the buildings, so that the arena can be moved.
    void Freeze();
    /// Lets those that Freeze halted go on, and rebuilds the navigation mesh.
    void Activate();

private:
    void SetFrozen(bool isFrozen) const;

    engine::Ref<engine::GameObject> _enemyParent;
    std::vector<engine::Ref<StickmanEnemy>> _enemies;
    std::vector<engine::Ref<CrusherEnemySpawnBuilding>> _buildings;
};

} // namespace game
