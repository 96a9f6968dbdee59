#pragma once

#include "game/common/StateMachine.h"

namespace game {

class ServicesHubBase;

/// The arena: boot, load, main menu, gameplay, result, and from there load again.
class CrusherGameStateMachine : public StateMachine {
public:
    /// Builds the five states of CrusherStates.h with the hub's services.
    explicit CrusherGameStateMachine(const ServicesHubBase& hub);
};

} // namespace game
