#pragma once

#include "engine/math/Math.h"
#include "game/hub/IService.h"

namespace game {

class InputHandler;

/// Turns the finger on a touch area into the vector that steers the player's creature.
class IInputService : public IService {
public:
    /// A finger is down and has been accepted.
    virtual bool IsMoving() const = 0;
    virtual bool IsActive() const = 0;
    /// Read it once per step: the running mode's smoothing advances with each read.
    virtual engine::Vector3 InputVector() = 0;

    virtual void SetInputHandler(InputHandler& inputHandler) = 0;
    /// Stops listening to the touch area.
    virtual void ReleaseInput() = 0;
    virtual void EnableInput(bool isActive) = 0;
};

} // namespace game
