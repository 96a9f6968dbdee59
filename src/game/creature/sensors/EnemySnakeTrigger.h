#pragma once

#include "engine/core/Event.h"
#include "engine/scene/LayerMask.h"
#include "game/creature/sensors/ISnakeTrigger.h"

namespace game {

class IEnemySnake;

/// Finds the enemy whose body is at the creature's mouth.
class EnemySnakeTrigger : public ISnakeTrigger {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> raycastRoot; ///< The box grows with its scale.
        engine::LayerMask layerMask;
        float zoneZShift = 0;
        engine::Vector3 overlapBox{0.2f, 0.5f, 0.4f};
    };
    explicit EnemySnakeTrigger(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The enemy, and the index of its node nearest to the mouth.
    engine::Event<IEnemySnake&, int> OnTriggered;

private:
    void OnUpdate() override;

    Wiring _wiring;
};

} // namespace game
