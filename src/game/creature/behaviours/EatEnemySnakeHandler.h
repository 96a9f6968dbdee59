#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace game {

class CreatureControllerBase;
class CreatureHead;
class IEnemySnake;
class VfxService;

/// Sees to it that each enemy small enough is eaten, once. It belongs to the eater's controller.
class EatEnemySnakeHandler {
public:
    EatEnemySnakeHandler(CreatureControllerBase& player, CreatureHead& head, VfxService& vfxService);

    void SetSnakeBehaviour(IEnemySnake& snakeEnemy, int bittenPartIndex, const engine::Action& onEatSnake);

private:
    std::vector<std::int64_t> _swallowedSnakes;
    CreatureControllerBase& _player;
    engine::Ref<CreatureHead> _head;
    engine::Ref<VfxService> _vfxService;
};

} // namespace game
