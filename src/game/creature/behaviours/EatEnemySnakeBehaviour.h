#pragma once

#include "game/creature/behaviours/ISnakeBehaviour.h"

namespace game {

class CreatureControllerBase;
class CreatureEnemyController;

/// A meal of another creature: the bite, the eater's growth and bulge, and the victim's suction.
class EatEnemySnakeBehaviour final : public ISnakeBehaviour {
public:
    EatEnemySnakeBehaviour(CreatureEnemyController& enemyCreatureController, CreatureControllerBase& playerController,
                           int bittenPartIndex)
        : _bittenPartIndex(bittenPartIndex), _enemyController(enemyCreatureController),
          _playerController(playerController)
    {}

    void Behave() override;

private:
    int _bittenPartIndex;
    CreatureEnemyController& _enemyController;
    CreatureControllerBase& _playerController;
};

} // namespace game
