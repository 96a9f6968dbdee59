#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace game {

class ISnakeMovement;

/// A pipe that gives a creature that meets it a movement around itself.
class ITrackPipe {
public:
    virtual ~ITrackPipe() = default;
    /// `position` is where the creature met the pipe.
    virtual std::shared_ptr<ISnakeMovement> GetMovement(engine::Vector3 position) = 0;
};

} // namespace game
