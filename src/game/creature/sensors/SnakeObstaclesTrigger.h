#pragma once

#include "engine/core/Event.h"
#include "engine/scene/LayerMask.h"
#include "game/creature/sensors/ISnakeTrigger.h"

namespace game {

/// Reports, in every step of the contact, an obstacle that the creature runs into.
class SnakeObstaclesTrigger : public ISnakeTrigger {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> raycastRoot; ///< The box lies ahead of it and grows with its scale.
        engine::LayerMask layerMask;
        float detectionDistance = 0;
        engine::Vector3 overlapBox{1, 0.5f, 0.3f};
    };
    explicit SnakeObstaclesTrigger(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The direction away from the obstacle, and the obstacle's closest point.
    engine::Event<engine::Vector3, engine::Vector3> OnObstaclesCollide;

private:
    void OnUpdate() override;

    Wiring _wiring;
};

} // namespace game
