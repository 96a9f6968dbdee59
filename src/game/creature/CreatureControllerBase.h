#pragma once

#include "game/creature/CreatureControllerCore.h"
#include "game/creature/behaviours/EatEnemySnakeHandler.h"

#include <optional>

namespace game {

enum class FoodType;

/// The controller of a creature on the track, the player's or an enemy: it steps the creature's parts in order, and
/// turns food, gates, obstacles, pipes and other creatures into changes of it.
class CreatureControllerBase : public CreatureControllerCore {
public:
    engine::Event<FoodType> OnFoodEaten;

    void Init() override;
    void Update() override;
    void SetInputActive(bool isActive) override { _inputHandler->SetActive(isActive); }

protected:
    /// The derived constructor sets `_inputHandler`.
    CreatureControllerBase(std::shared_ptr<CreatureMovementConfig> movementConfig,
                           std::shared_ptr<CreatureConfig> creatureConfig, engine::GameObject& creature,
                           engine::GameObject& followTransform);

    // For OnCollisionEnterTriggerHandler, beside HandleDamagers. Each ignores a collider that is not of its kind.
    void HandleTrigger(engine::Collider& other);
    void HandleEat(engine::Collider& other);

    std::unique_ptr<ICreatureInputHandler> _inputHandler;

private:
    void SubscribeToEvents() override;
    void SnakeTriggers_OnSnakeMovementChanged(std::shared_ptr<ISnakeMovement> movement) override;
    void OnDetectObstacle_Handler(engine::Vector3 direction, engine::Vector3 closestPoint) override;
    void OnSnakeEnemy_Handler(IEnemySnake& enemy, int bittenPartIndex);

    std::optional<EatEnemySnakeHandler> _eatEnemySnakeHandler;
};

} // namespace game
