#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/run/level/PlayerInputHandler.h"
#include "game/run/pillars/SnakeFinishEffects.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class CreaturePlayerController;
class CreatureTriggers;
class CreatureView;
class IMovementApplier;
class ISnakeMovement;
class MoneyEmitter;
class Thrower;

struct FinishWithPillarsControllerArguments {
    /// The running controller, whose model, movement, view, level and limbs are taken over. It outlives its successor.
    CreaturePlayerController& Body;
    engine::Ref<engine::GameObject> Follow;
    std::shared_ptr<const game::SecondFinishConfig> SecondFinishConfig;
    std::function<void(bool isFullyCompleted)> OnFinishCompletedCallback;
    engine::Action OnObstacleCollisionCallback;
};

/// Drives the player's creature through the pillars: it runs by itself and pays a level for each volley, and the player
/// only steers. A head-on hit ends the run.
class CreatureFinishWithPillarsController final : public ICreatureController {
public:
    explicit CreatureFinishWithPillarsController(FinishWithPillarsControllerArguments arguments);
    ~CreatureFinishWithPillarsController() override;

    void Init() override;
    void Dispose() override;
    void Update() override;
    void LateUpdate() override;

    CreaturePlayerController& Body() const { return _arguments.Body; }
    CreatureLevel& Level() const;
    CreatureView& View() const;
    CreatureModel& Model() const;

    void EmitMoneyParticles();
    void StopThrowMechanic();
    void BlockSpeedIncreasing() { _canIncreaseSpeed = false; }
    void SetInputActive(bool isActive) { _inputHandler.SetActive(isActive); }

private:
    void StartThrowMechanic();
    void OnBulletThrowed_Handler();
    void OnLevelChanged_Handler(int level);
    void OnSnakeDied_Handler();
    void OnDetectObstacle_Handler(engine::Vector3 direction, engine::Vector3 closestPoint);
    void OnMovementOffered_Handler(const std::shared_ptr<ISnakeMovement>& movement);
    void OnSnakeMovementChanged_Handler(ISnakeMovement* movement);
    void StopAtPillar();
    void UseForwardApplier();
    engine::Routine SpeedUp();

    FinishWithPillarsControllerArguments _arguments;
    engine::Ref<CreatureTriggers> _triggers;
    engine::Ref<Thrower> _thrower;
    engine::Ref<MoneyEmitter> _moneyEmmiter;
    PlayerNonStopInputHandler _inputHandler;
    std::unique_ptr<IMovementApplier> _movementApplier;
    SnakeFinishEffects _snakeEffects;
    engine::Tween _openMouthDelay;
    engine::RoutineHandle _speedUpRoutine;
    bool _canIncreaseSpeed = true;
    engine::Subscriptions _subscriptions;
    engine::Subscriptions _obstacleDetection; ///< Ends at the pillar that stops the creature.
};

} // namespace game
