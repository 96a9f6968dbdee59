#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/creature/CreatureLevel.h"
#include "game/creature/CreaturePhysics.h"
#include "game/creature/ICreatureController.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/model/MovementAppliers.h"
#include "game/creature/movement/CreatureMovement.h"
#include "game/creature/view/CreatureView.h"

namespace engine {
class Collider;
}

namespace game {

class CollisionHandler;
class CreatureTriggers;
class LimbsSystemBase;
class MaterialsController;
class IGate;
class VfxService;
class VibrationService;
enum class GameType;
struct MaterialsConfig;
struct ShopHatItemConfig;

/// Whether what the creature has just met was good for it.
enum class Selection { Good, Bad };

/// What the controllers of the track and of the arena share: they own a creature's parts, and react alike to cuts, to
/// changes of level, length and movement, and to death. The parts live as long as the controller does.
class CreatureControllerCore : public ICreatureController {
public:
    /// Stops the invincibility, unsubscribes, and disposes the limbs and the view.
    void Dispose() override;
    void LateUpdate() final { _view->ApplyMeshChanges(); }

    virtual void SetInputActive(bool isActive) = 0;
    virtual void UnsubscribeFromEvents();

    void MountToHead(const ShopHatItemConfig& hatItemConfig);
    void RemoveHat() { _view->RemoveHat(); }
    void SetMaterial(std::span<const MaterialsConfig> materialsConfigs);
    /// Cuts the body at that node, and lowers the level to what is left. The creature may die of it.
    void Slice(int startSlicingPartIndex);
    void PlayUpgradeEffect();
    /// The cheer or the groan over the head, after a gate or a meal.
    void PlaySelectionEffect(Selection selection);

    /// For a moment after a cut, damagers are ignored.
    bool IsInvincible() const { return _invincibilityCoroutine.IsRunning(); }

    const std::shared_ptr<CreatureConfig>& GetCreatureConfig() const { return _creatureConfig; }
    const std::shared_ptr<CreatureMovementConfig>& MovementConfig() const { return _movementConfig; }
    engine::GameObject& Creature() const { return *_creature; }
    CreatureModel& Model() { return _model; }
    CreatureView& View() const { return *_view; }
    CreatureLevel& Level() const { return *_level; }
    CreatureMovement& Movement() { return _movement; }
    CreaturePhysics& Physics() { return _physics; }
    LimbsSystemBase& LimbsSystem() const { return *_limbSystem; }

protected:
    /// The derived constructor goes on to make `_view` and `_level`, and may replace `_movementApplier`. The body's
    /// colliders go under `partsParent`.
    CreatureControllerCore(GameType gameType, std::shared_ptr<CreatureMovementConfig> movementConfig,
                           std::shared_ptr<CreatureConfig> creatureConfig, engine::GameObject& creature,
                           engine::GameObject& followTransform, engine::GameObject& partsParent);

    /// The start of Init: subscribes, then initialises the model, the view, the level and the sensors.
    void InitializeBody();
    /// The end of Update: the colliders, the view, the sensors and the limbs follow the model.
    void FollowModel(engine::Vector3 headUpVector, bool isRunning);

    /// The applier for plain steering, to which the creature returns after a push or a pipe.
    virtual std::unique_ptr<IMovementApplier> GetMovementApplier();
    virtual void SubscribeToEvents();
    virtual void SnakeDied();
    virtual void OnCollisionEnterTriggerHandler(engine::Collider& /*other*/) {}
    /// Runs the pipe or the path that a sensor offers.
    virtual void SnakeTriggers_OnSnakeMovementChanged(std::shared_ptr<ISnakeMovement> movement);
    /// Shows and sounds the bump.
    virtual void OnDetectObstacle_Handler(engine::Vector3 direction, engine::Vector3 closestPoint);

    bool IsBeingSuckedIn() const;
    void HandleDamagers(engine::Collider& other);
    /// The haptic, the limbs' refresh and the effects of passing a gate.
    /// The effect shows over `where`, the gate's object.
    void PlayGateFeedback(const IGate& gate, engine::GameObject& where);

    engine::Ref<engine::GameObject> _creature;
    engine::Ref<engine::GameObject> _followTransform;
    std::shared_ptr<CreatureConfig> _creatureConfig;
    std::shared_ptr<CreatureMovementConfig> _movementConfig;
    engine::Ref<VfxService> _vfxService;
    engine::Ref<VibrationService> _vibrationService;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    engine::Ref<CreatureTriggers> _triggers;
    engine::Ref<LimbsSystemBase> _limbSystem;
    CreatureModel _model;
    CreatureMovement _movement;
    CreaturePhysics _physics;
    std::unique_ptr<CreatureView> _view;
    std::unique_ptr<CreatureLevel> _level;
    /// Replaced whenever the movement changes, which may happen while the input is handled.
    std::unique_ptr<IMovementApplier> _movementApplier;
    /// What SubscribeToEvents subscribes, here and in derived controllers; UnsubscribeFromEvents ends it.
    engine::Subscriptions _subscriptions;

private:
    void OnFoodInsideArea_Handler(bool isShouldOpenMouth);
    void OnNodesCountChanged_Handler(int count);
    void OnLevelChanged_Handler(int level);
    void OnSnakeMovementChanged_Handler(ISnakeMovement* movement);
    engine::Routine StayInvincible();

    GameType _gameType;
    engine::Ref<CollisionHandler> _collisionHandler;
    engine::Ref<MaterialsController> _materialsController;
    engine::RoutineHandle _invincibilityCoroutine;
};

} // namespace game
