#pragma once

#include "game/creature/ICreatureController.h"

namespace game {

class CreatureMovement;
class IInputService;

/// Turns the finger's steering into the creature's steps. The movement belongs to the same creature.
class PlayerInputHandler : public ICreatureInputHandler {
public:
    PlayerInputHandler(CreatureMovement& movement, IInputService& inputService);

    bool HandleInput(engine::Vector3& movement) override;
    void SetActive(bool isActive) override { _isActive = isActive; }

protected:
    /// Each call advances the input's smoothing.
    virtual engine::Vector3 ReadInput();

private:
    CreatureMovement& _movement;
    engine::Ref<IInputService> _inputService;
    bool _isActive = true;
};

/// The same, but the creature runs on without a touch.
class PlayerNonStopInputHandler final : public PlayerInputHandler {
public:
    using PlayerInputHandler::PlayerInputHandler;

private:
    engine::Vector3 ReadInput() override;
};

} // namespace game
