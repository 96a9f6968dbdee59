/*
 * Holds the reactions common to creature controllers: sensors, the level, the model and the
 * movement raise events, and the handlers here pass them on to the body's colliders, the limbs,
 * the view and the effects. A derived class makes the view and the level in its constructor, then
 * calls InitializeBody once and FollowModel as each step ends. The current movement applier is
 * shared state: it is replaced when the movement changes, and it also answers whether the creature
 * is being sucked in. A cut goes from HandleDamagers through Slice to the level, which reports the
 * new level or a death back through events.
 */
#include "game/creature/CreatureControllerCore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/ShopItemConfig.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/creature/movement/PathSnakeMovement.h"
#include "game/creature/movement/PushSnakeMovement.h"
#include "game/creature/movement/RotationMovement.h"
#include "game/creature/movement/SuctionSnakeMovement.h"
#include "game/creature/sensors/CreatureTriggers.h"
#include "game/creature/sensors/Damager.h"
#include "game/creature/sensors/IGate.h"
#include "game/creature/view/CreatureHead.h"
#include "game/creature/view/EaseScale.h"
#include "game/creature/view/MaterialsController.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"

namespace game {

using engine::Vector3;
namespace Effects = Constants::Effects;

namespace {

/// Under this many nodes a creature that is being sucked in hides its plate.
constexpr int NODES_THRESHOLD = 10;
// A factor on the effect's own size, multiplied by the node scale: at a node scale of 2 the effect
// plays at 1.5 times its size.
constexpr float SELECTION_EFFECT_SIZE = 0.75f;

} // namespace

// Members are built in the header's order, and several need earlier ones: the movement uses the
// coroutine runner, and the physics and the first applier use the model. The configs are moved
// into members, so later initialisers read the members and not the emptied parameters.
// GetMovementApplier is named with its class because an override can't be reached while the base
// is being built; a derived class that wants another first applier has to assign it in its own
// constructor.
CreatureControllerCore::CreatureControllerCore(GameType gameType,
                                               std::shared_ptr<CreatureMovementConfig> movementConfig,
                                               std::shared_ptr<CreatureConfig> creatureConfig,
                                               engine::GameObject& creature, engine::GameObject& followTransform,
                                               engine::GameObject& partsParent)
    : _creature(creature), _followTransform(followTransform), _creatureConfig(std::move(creatureConfig)),
      _movementConfig(std::move(movementConfig)), _vfxService(Service<VfxService>()),
      _vibrationService(Service<VibrationService>()), _coroutineRunner(Service<ICoroutineRunnerService>()),
      _triggers(creature.RequireComponent<CreatureTriggers>()),
      _limbSystem(creature.RequireComponent<LimbsSystemBase>()), _model(creature, _creatureConfig),
      _movement(*_coroutineRunner, creature, _movementConfig, _creatureConfig->Body.Diameter / 2),
      _physics(_model, _creatureConfig, partsParent), _movementApplier(CreatureControllerCore::GetMovementApplier()),
      _gameType(gameType), _collisionHandler(creature.RequireComponent<CollisionHandler>()),
      _materialsController(creature.RequireComponent<MaterialsController>())
{}

// Life cycle

void CreatureControllerCore::InitializeBody()
{
    // Subscribing comes first because the level raises OnLevelChanged while it initialises, and
    // the handler must hear it to set the height and tell outside listeners. This already
    // dereferences the level, so the view and the level must exist by now.
    SubscribeToEvents();
    _model.Initialize();
    _view->Initialize();
    // The level comes after the model and the view, since it writes the starting width into both
    // and the starting length into the model.
    _level->Initialize(_creatureConfig->General.DefaultLevel);
    _triggers->Initialize();
}

void CreatureControllerCore::FollowModel(Vector3 headUpVector, bool isRunning)
{
    // The colliders move before the sensors, so the body's parts already stand on this step's
    // nodes when the sensors are moved.
    _physics.Update();
    _view->UpdateView(_model.Nodes(), headUpVector, isRunning);
    _triggers->UpdatePosition(_creature->Position());
    _triggers->UpdateDirection(_model.Direction());
    _limbSystem->UpdateLimbPairs(isRunning);
}

void CreatureControllerCore::Dispose()
{
    // The wait and the subscriptions end before the limbs and the view are disposed, so no handler
    // subscribed here runs on parts that are already gone.
    _invincibilityCoroutine.Stop();
    UnsubscribeFromEvents();
    if (_limbSystem)
        _limbSystem->Dispose();
    _view->Dispose();
}

void CreatureControllerCore::SubscribeToEvents()
{
    using Self = CreatureControllerCore;
    _subscriptions.Add(_triggers->OnSnakeMovementChanged.Subscribe(this, &Self::SnakeTriggers_OnSnakeMovementChanged));
    _subscriptions.Add(_triggers->OnFoodInsideArea.Subscribe(this, &Self::OnFoodInsideArea_Handler));
    _subscriptions.Add(_triggers->OnDetectObstacle.Subscribe(this, &Self::OnDetectObstacle_Handler));
    _subscriptions.Add(_collisionHandler->OnEnterTrigger.Subscribe(this, &Self::OnCollisionEnterTriggerHandler));
    _subscriptions.Add(_model.OnNodesCountChanged.Subscribe(this, &Self::OnNodesCountChanged_Handler));
    // A pointer to a virtual method still dispatches virtually, so a derived SnakeDied runs in
    // place of this one. The same holds for the other virtual handlers subscribed here.
    _subscriptions.Add(_level->OnSnakeDied.Subscribe(this, &Self::SnakeDied));
    _subscriptions.Add(_level->OnLevelChanged.Subscribe(this, &Self::OnLevelChanged_Handler));
    _subscriptions.Add(_movement.OnSnakeMovementChanged.Subscribe(this, &Self::OnSnakeMovementChanged_Handler));
}

void CreatureControllerCore::UnsubscribeFromEvents()
{
    _subscriptions.Clear();
}

void CreatureControllerCore::SnakeDied()
{
    _model.SetEffectsActive(false);
    // Input is off before the death is announced, so listeners meet a creature that no longer
    // steers.
    SetInputActive(false);
    OnCreatureDied.Raise();
}

// Looks and feedback

void CreatureControllerCore::MountToHead(const ShopHatItemConfig& hatItemConfig)
{
    _view->MountHat(hatItemConfig.Prefab, hatItemConfig.Type);
    _vibrationService->Vibrate(VibrationPlaceType::Hat);
}

void CreatureControllerCore::SetMaterial(std::span<const MaterialsConfig> materialsConfigs)
{
    _materialsController->SetMaterials(materialsConfigs);
}

void CreatureControllerCore::PlayUpgradeEffect()
{
    _vfxService->SpawnEffectToPosition(Effects::GATE_PASS, _view->Head().UpwardEffectRoot().Position(), KeepRotation{})
        .Play();
}

void CreatureControllerCore::PlaySelectionEffect(Selection selection)
{
    // The shift moves the effect one unit along the world's back axis, whichever way the head is
    // turned.
    const Vector3 position = _view->Head().UpwardEffectRoot().Position() + engine::Vec::Back;
    _vfxService
        ->SpawnEffectToPosition(selection == Selection::Good ? Effects::GOOD_SELECTION : Effects::BAD_SELECTION,
                                position, KeepRotation{})
        .SetSize(_model.NodeScaleMultiplier() * SELECTION_EFFECT_SIZE, SizeBasis::OwnSize)
        .Play();
}

void CreatureControllerCore::PlayGateFeedback(const IGate& gate, engine::GameObject& where)
{
    _vibrationService->Vibrate(VibrationPlaceType::Gates);
    _limbSystem->RefreshPairsScale(ScaleChange::Eased);
    _limbSystem->RefreshPairsReferencesNodes();
    PlaySelectionEffect(gate.IsNegateEffect() ? Selection::Bad : Selection::Good);
    _vfxService->SpawnEffectToPosition(Effects::GET_HAT, where.Position()).Play();
}

void CreatureControllerCore::OnDetectObstacle_Handler(Vector3 /*direction*/, Vector3 closestPoint)
{
    _vfxService->SpawnEffectToPosition(Effects::HIT, closestPoint, KeepRotation{}).Play();
    _vibrationService->Vibrate(VibrationPlaceType::ObstaclesHit);
}

void CreatureControllerCore::OnFoodInsideArea_Handler(bool isShouldOpenMouth)
{
    if (isShouldOpenMouth)
        _view->OpenMouth();
    else
        _view->CloseMouth();
}

// Cuts

void CreatureControllerCore::HandleDamagers(engine::Collider& other)
{
    // While the invincibility runs, further contacts are dropped, so a damager that touches
    // several parts in a row cuts once. A collider without a Damager neither cuts nor starts the
    // wait.
    if (!other.GetComponent<Damager>() || IsInvincible())
        return;
    Slice(_model.FindPartIndex(&other.Host()));
    _invincibilityCoroutine = _coroutineRunner->StartCoroutine(StayInvincible());
}

// Does nothing but wait: IsInvincible asks whether this routine is still running, so its length is
// the length of the protection.
engine::Routine CreatureControllerCore::StayInvincible()
{
    co_await engine::Seconds(_creatureConfig->InvincibilityAfterSlice);
}

void CreatureControllerCore::Slice(int startSlicingPartIndex)
{
    _vibrationService->Vibrate(VibrationPlaceType::SnakeSlice);
    // Counts afresh at each call, because the body's length changes between the clamp and the
    // regrowth further down.
    const auto nodeCount = [this] { return static_cast<int>(_model.Nodes().size()); };
    // An index below 1 becomes 1, so the cut never starts at the head's own node, and one past the
    // end becomes the node count.
    const int index = engine::Clamp(startSlicingPartIndex, 1, nodeCount());
    // The view is given the nodes before the model is cut, while the part about to be lost is
    // still in the list. Synced effects and limbs beyond the cut are let go before StartSlicing as
    // well.
    _view->Slice(_model.Nodes(), index);
    _model.RemoveAllEffectSyncNodes();
    _limbSystem->TryReleaseLimbs(index);
    _model.StartSlicing(index);

    // The node count at level 0 and the yardstick for the three outcomes: a long enough rest keeps
    // a level worked out from its length, a shorter one kills a creature at level 1, and any other
    // creature drops to level 1.
    const int initCount = _creatureConfig->InitNodesCount();
    if (index + 1 >= initCount) {
        // A cut costs one level more than the length that it takes.
        const int perLevel = std::max(_creatureConfig->LengthForOneLevel(), 1);
        // With 5 initial nodes and 3 for a level, a cut at index 16 gives (17 - 5 - 3) / 3 = 3. A
        // cut at index 6 gives 0, which is raised to 1, so this branch never kills.
        _level->ChangeSnakeLevel(std::max(1, (index + 1 - initCount - perLevel) / perLevel));
    } else if (_level->CurrentSnakeLevel() == 1) {
        engine::Log::Info("[SLICE] should die");
        // Level 0 makes the level raise OnSnakeDied, so SnakeDied has run by the time this call
        // returns.
        _level->ChangeSnakeLevel(0);
    } else {
        _level->ChangeSnakeLevel(1);
        // Setting the level leaves the length alone, so the missing nodes are added here: 3 left
        // of 5 initial nodes means 2 more.
        _model.AddNodesFromEnd(initCount - nodeCount());
        engine::Log::Info("[SLICE] should grow after slice");
    }
    // The limbs still refer to nodes from before the cut, so they are matched to the new body
    // before lost ones are regenerated.
    _limbSystem->RefreshPairsReferencesNodes();
    _limbSystem->RegenerateLimbs();
}

// Length and level

void CreatureControllerCore::OnNodesCountChanged_Handler(int count)
{
    // The colliders are brought to the new count first, so there is again one part for each node.
    _physics.Refresh(count);
    // With 9 nodes left the plate goes, with 10 it stays. Nothing here shows it again.
    if (count < NODES_THRESHOLD && IsBeingSuckedIn())
        _level->SetLevelPlaneActive(false);
    // The length may change before the limbs are set up, and then there is nothing to refresh.
    if (_limbSystem->IsInitialized())
        _limbSystem->RefreshPairsReferencesNodes();
}

void CreatureControllerCore::OnLevelChanged_Handler(int level)
{
    if (_limbSystem->IsInitialized())
        _limbSystem->RefreshPairsScale(ScaleChange::Eased);
    // This changes the shared movement config in place, so whoever holds the same config sees the
    // new height. It is done before the event, so listeners find it adjusted.
    _movementConfig->AdjustHeight(level, _gameType);
    OnCreatureLevelChanged.Raise(level);
}

// Movement

void CreatureControllerCore::SnakeTriggers_OnSnakeMovementChanged(std::shared_ptr<ISnakeMovement> movement)
{
    // A creature being sucked in can't be diverted, and a sensor that offers no movement changes
    // nothing.
    if (IsBeingSuckedIn() || !movement)
        return;
    const SnakeMovementKind kind = movement->Kind();
    if (kind != SnakeMovementKind::Pipe && kind != SnakeMovementKind::Path)
        return;
    if (kind == SnakeMovementKind::Pipe) {
        // The cast is unchecked and relies on the kind: whatever reports Pipe must be a
        // RotationMovement.
        auto& pipe = static_cast<RotationMovement&>(*movement);
        // The pipe needs the body's present radius before it runs: a node scale of 1.5 and a
        // diameter of 2 give 1.5.
        pipe.Initialize(_model.NodeScaleMultiplier() * _creatureConfig->Body.Diameter / 2);
    }
    _movement.RunMovementModifier(std::move(movement));
}

void CreatureControllerCore::OnSnakeMovementChanged_Handler(ISnakeMovement* movement)
{
    const bool isSteeredOrPushed = movement && movement->IsSteeredOrPushed();
    // This comes before the null check, so the end of a movement also switches the position
    // effects off. The applier then stays as it was.
    _model.SetActivePositionEffects(isSteeredOrPushed);
    if (!movement)
        return;

    switch (movement->Kind()) {
    case SnakeMovementKind::Suction:
        // IsBeingSuckedIn asks the applier, so this assignment also affects which sensor offers
        // are refused from now on.
        _movementApplier = std::make_unique<BackwardMovementApplier>(*_creature, _model);
        _model.SetEffectsActive(false);
        _model.SetMovement(SnakeMovementType::SuctionSnakeMovement);
        break;
    case SnakeMovementKind::BackwardPush:
        _movementApplier = std::make_unique<SmoothBackwardMovementApplier>(*_creature, _model);
        _model.SetMovement(SnakeMovementType::BackwardPushSnakeMovement);
        break;
    default:
        // A pipe or a path too, since it may have displaced a movement in which the tail led.
        _movementApplier = GetMovementApplier();
        // The scale effects come back for steered or pushed movement. A pipe or a path that is
        // neither leaves them as they are, even when they were off.
        _model.SetMovement(SnakeMovementType::BaseSnakeMovement);
        if (isSteeredOrPushed)
            _model.SetEffectsActive(true);
    }
}

std::unique_ptr<IMovementApplier> CreatureControllerCore::GetMovementApplier()
{
    // The first applier is made here while the controller is being built; later calls go through
    // the virtual and reach an override.
    return std::make_unique<ForwardMovementApplier>(*_followTransform, *_creature, _model);
}

bool CreatureControllerCore::IsBeingSuckedIn() const
{
    return _movementApplier && _movementApplier->IsSuction();
}

} // namespace game
