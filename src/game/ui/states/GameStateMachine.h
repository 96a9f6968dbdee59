#pragma once

#include "game/common/StateMachine.h"

namespace game {

class ServicesHubBase;

/// The running mode: boot, load, main menu, gameplay, result, and from there load again.
class GameStateMachine : public StateMachine {
public:
    /// Builds the five states of GameStates.h with the hub's services.
    explicit GameStateMachine(const ServicesHubBase& hub);
};

} // namespace game
