#pragma once

#include "engine/scene/Component.h"
#include "game/creature/sensors/ITrackPath.h"

namespace game {

/// A stretch of track that rushes a creature through its way points.
class PathElement : public engine::Component, public ITrackPath {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> points;
    };
    explicit PathElement(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<engine::Ref<engine::GameObject>>& Points() const { return _wiring.points; }
    std::shared_ptr<ISnakeMovement> GetMovement() const override;

private:
    Wiring _wiring;
};

} // namespace game
