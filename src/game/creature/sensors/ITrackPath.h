#pragma once

#include <memory>

namespace game {

class ISnakeMovement;

/// A stretch of track that gives a creature that meets it a movement along its way points.
class ITrackPath {
public:
    virtual ~ITrackPath() = default;
    virtual std::shared_ptr<ISnakeMovement> GetMovement() const = 0;
};

} // namespace game
