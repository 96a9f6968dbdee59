#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class EnemySnakeTrigger;
class IEnemySnake;
class ISnakeMovement;
class ISnakeTrigger;
class SnakeFoodTrigger;
class SnakeObstaclesTrigger;
class SnakePathTrigger;
class SnakeRotationTrigger;

/// The hub of one creature's sensors: it tells them where the creature is and passes their reports on. Each sensor is
/// optional; an obstacle sensor and a path sensor join it by being on the same object.
class CreatureTriggers : public engine::Component {
public:
    struct Wiring {
        engine::Ref<SnakeRotationTrigger> rotationTrigger;
        engine::Ref<EnemySnakeTrigger> enemySnakeTrigger;
        engine::Ref<SnakeFoodTrigger> snakeFoodTrigger;
    };
    explicit CreatureTriggers(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<std::shared_ptr<ISnakeMovement>> OnSnakeMovementChanged;
    /// The enemy and the index of the bitten node.
    engine::Event<IEnemySnake&, int> OnSnakeEnemy;
    /// The direction away from the obstacle, and the obstacle's closest point.
    engine::Event<engine::Vector3, engine::Vector3> OnDetectObstacle;
    engine::Event<bool> OnFoodInsideArea;

    void Initialize();
    /// Stops passing reports on.
    void Dispose();

    void UpdatePosition(engine::Vector3 position);
    void UpdateDirection(engine::Vector3 direction);

    virtual void OnFoodInsideArea_Handler(bool isShouldOpenMouth) { OnFoodInsideArea.Raise(isShouldOpenMouth); }

private:
    void OnDisable() override { Dispose(); }

    Wiring _wiring;
    engine::Ref<SnakeObstaclesTrigger> _obstaclesTrigger;
    engine::Ref<SnakePathTrigger> _pathTrigger;
    std::vector<engine::Ref<ISnakeTrigger>> _updateableTriggers;
    engine::Subscriptions _subscriptions;
};

} // namespace game
