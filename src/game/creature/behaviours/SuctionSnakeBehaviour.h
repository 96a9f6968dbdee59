#pragma once

#include "game/creature/behaviours/ISnakeBehaviour.h"

namespace game {

class CreatureControllerBase;
class ICoroutineRunnerService;

/// Shortens an eaten creature from its tail, and destroys it when little is left or the suction is stopped.
class SuctionSnakeBehaviour final : public ISnakeBehaviour {
public:
    SuctionSnakeBehaviour(ICoroutineRunnerService& coroutineRunnerService, CreatureControllerBase& creatureController)
        : _coroutineRunner(coroutineRunnerService), _creatureController(creatureController)
    {}

    void Behave() override;

private:
    ICoroutineRunnerService& _coroutineRunner;
    CreatureControllerBase& _creatureController;
};

} // namespace game
