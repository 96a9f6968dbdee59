#pragma once

#include "engine/core/Object.h"
#include "game/common/Enums.h"
#include "game/hub/IService.h"

namespace game {

class IStateMachine;

class IDebugService : public IService {};

/// The place for a mode's developer options. It offers none.
class DebugService : public engine::Object, public IDebugService {
public:
    DebugService(IStateMachine& gameStateMachine, GameType gameType)
        : _gameStateMachine(gameStateMachine), _gameType(gameType)
    {}

private:
    [[maybe_unused]] IStateMachine& _gameStateMachine;
    [[maybe_unused]] GameType _gameType;
};

} // namespace game
