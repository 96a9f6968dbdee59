/*
 * Connects a creature's sensors to whoever listens to the creature. Position and direction flow
 * down to the sensors, while their reports come up through subscriptions and are raised again as
 * this component's own events. Initialize has to run first, since it collects the sensors and
 * subscribes to them.
 */
#include "game/creature/sensors/CreatureTriggers.h"

#include "game/creature/sensors/EnemySnakeTrigger.h"
#include "game/creature/sensors/SnakeFoodTrigger.h"
#include "game/creature/sensors/SnakeMovementTrigger.h"
#include "game/creature/sensors/SnakeObstaclesTrigger.h"

namespace game {

void CreatureTriggers::Initialize()
{
    // Drops earlier subscriptions, so that a second Initialize does not deliver each report twice.
    Dispose();
    _obstaclesTrigger = GetComponent<SnakeObstaclesTrigger>();
    _pathTrigger = GetComponent<SnakePathTrigger>();
    // Absent sensors stay in the list as null entries, which the update loops skip.
    _updateableTriggers = {_wiring.rotationTrigger, _wiring.snakeFoodTrigger, _wiring.enemySnakeTrigger,
                           _obstaclesTrigger, _pathTrigger};

    // Pipe and path sensors both report a movement, so they share one handler and one outgoing
    // event.
    const auto offerMovement = [this](const std::shared_ptr<ISnakeMovement>& movement) {
        OnSnakeMovementChanged.Raise(movement);
    };
    if (_wiring.rotationTrigger)
        _subscriptions.Add(_wiring.rotationTrigger->OnTriggered.Subscribe(this, offerMovement));
    if (_wiring.snakeFoodTrigger)
        _subscriptions.Add(
            _wiring.snakeFoodTrigger->OnFoodInsideArea.Subscribe(this, &CreatureTriggers::OnFoodInsideArea_Handler));
    if (_wiring.enemySnakeTrigger)
        _subscriptions.Add(_wiring.enemySnakeTrigger->OnTriggered.Subscribe(
            this, [this](IEnemySnake& enemy, int partIndex) { OnSnakeEnemy.Raise(enemy, partIndex); }));
    if (_obstaclesTrigger)
        _subscriptions.Add(_obstaclesTrigger->OnObstaclesCollide.Subscribe(
            this,
            [this](engine::Vector3 direction, engine::Vector3 point) { OnDetectObstacle.Raise(direction, point); }));
    if (_pathTrigger)
        _subscriptions.Add(_pathTrigger->OnTriggered.Subscribe(this, offerMovement));

    // A sensor may poll before the controller's first step.
    UpdatePosition(Host().Position());
}

void CreatureTriggers::Dispose()
{
    // The sensor list is kept, so positions and directions still reach the sensors afterwards.
    _subscriptions.Clear();
}

void CreatureTriggers::UpdatePosition(engine::Vector3 position)
{
    for (ISnakeTrigger* trigger : _updateableTriggers)
        if (trigger)
            trigger->Position = position;
}

void CreatureTriggers::UpdateDirection(engine::Vector3 direction)
{
    for (ISnakeTrigger* trigger : _updateableTriggers)
        if (trigger)
            trigger->Direction = direction;
}

} // namespace game
