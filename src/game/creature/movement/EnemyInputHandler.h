#pragma once

#include "game/creature/ICreatureController.h"

namespace engine {
class GameObject;
}

namespace game {

class CreatureMovement;
class PathFollowHandler;

/// Steers an enemy along its path, once it has been made active. The movement belongs to the same enemy.
class EnemyInputHandler final : public ICreatureInputHandler {
public:
    EnemyInputHandler(CreatureMovement& movement, engine::GameObject& creature, PathFollowHandler& pathHandler);

    bool HandleInput(engine::Vector3& movement) override;
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    CreatureMovement& _movement;
    engine::Ref<engine::GameObject> _creature;
    engine::Ref<PathFollowHandler> _pathHandler;
    bool _isActive = false;
};

} // namespace game
