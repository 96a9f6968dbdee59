/*
 * Runs the creature through the pillars with the body of the earlier controller, whose model, view
 * and movement it reads through Body(). Init subscribes to the triggers, level, movement and
 * thrower, and starts the shooting if there are levels to spend. A shot lowers the level, and the
 * level change in turn stops the shooting at 1 and queues the speed-up. Obstacle hits either push
 * the creature aside or end the run. Movement changes select the applier that Update uses to turn
 * input into motion.
 */
#include "game/run/pillars/CreatureFinishWithPillarsController.h"

#include "engine/core/Time.h"
#include "game/common/Constants.h"
#include "game/config/CreatureConfig.h"
#include "game/config/SecondFinishConfig.h"
#include "game/creature/behaviours/PushSnakeBehaviour.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/creature/model/MovementAppliers.h"
#include "game/creature/movement/PushSnakeMovement.h"
#include "game/creature/movement/RotationMovement.h"
#include "game/creature/sensors/CreatureTriggers.h"
#include "game/creature/sensors/SnakeFoodTrigger.h"
#include "game/creature/view/CreatureHead.h"
#include "game/creature/view/EaseScale.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CameraService.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/pillars/MoneyEmitter.h"
#include "game/run/pillars/Thrower.h"
#include "game/services/IInputService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"

namespace game {

using engine::Vector3;

namespace {
// A creature stopped at level 5 has the camera set for level 20.
constexpr int LEVEL_TO_ADD_FOR_CAMERA_OFFSET = 15;
/// The least share of a push that points backwards in a head-on hit.
constexpr float HEAD_ON = 0.7f;
/// From the last bullet's landing to the speed-up.
constexpr float SPEED_UP_DELAY = 0.2f;
} // namespace

// _arguments must stay the first member declared: the other initializers call Body(), Model() and
// Level(), which read it.
CreatureFinishWithPillarsController::CreatureFinishWithPillarsController(FinishWithPillarsControllerArguments arguments)
    : _arguments(std::move(arguments)), _triggers(Body().Creature().RequireComponent<CreatureTriggers>()),
      _thrower(Body().Creature().RequireComponent<Thrower>()),
      _moneyEmmiter(Body().Creature().RequireComponent<MoneyEmitter>()),
      _inputHandler(Body().Movement(), Service<IInputService>()),
      _snakeEffects(Model(), Level(), Service<ICoroutineRunnerService>(), *_arguments.SecondFinishConfig)
{
    if (auto* foodSensor = Body().Creature().GetComponentInChildren<SnakeFoodTrigger>())
        foodSensor->DestroyComponent();
    // Update uses the applier without a check, and the movement event may not have come before the
    // first frame.
    UseForwardApplier();
}

// Defined here because the header only forward-declares IMovementApplier, and the unique_ptr needs
// the whole type to delete it.
CreatureFinishWithPillarsController::~CreatureFinishWithPillarsController() = default;

CreatureLevel& CreatureFinishWithPillarsController::Level() const
{
    return Body().Level();
}

CreatureView& CreatureFinishWithPillarsController::View() const
{
    return Body().View();
}

CreatureModel& CreatureFinishWithPillarsController::Model() const
{
    return Body().Model();
}

void CreatureFinishWithPillarsController::Init()
{
    _subscriptions.Add(_triggers->OnSnakeMovementChanged.Subscribe(
        this, &CreatureFinishWithPillarsController::OnMovementOffered_Handler));
    // Kept apart from the other subscriptions so that a stop at a pillar can end obstacle hits
    // alone, while level and movement events still arrive.
    _obstacleDetection.Add(
        _triggers->OnDetectObstacle.Subscribe(this, &CreatureFinishWithPillarsController::OnDetectObstacle_Handler));
    _subscriptions.Add(Level().OnSnakeDied.Subscribe(this, &CreatureFinishWithPillarsController::OnSnakeDied_Handler));
    _subscriptions.Add(
        Level().OnLevelChanged.Subscribe(this, &CreatureFinishWithPillarsController::OnLevelChanged_Handler));
    _subscriptions.Add(Body().Movement().OnSnakeMovementChanged.Subscribe(
        this, &CreatureFinishWithPillarsController::OnSnakeMovementChanged_Handler));
    // The limb pairs refer to nodes of the body, so they are matched again whenever the number of
    // nodes changes.
    _subscriptions.Add(
        Model().OnNodesCountChanged.Subscribe(this, [this] { Body().LimbsSystem().RefreshPairsReferencesNodes(); }));
    // Subscribed before the shooting starts, so that the first shot is paid for too.
    _thrower->OnBulletThrowed.Subscribe(this, &CreatureFinishWithPillarsController::OnBulletThrowed_Handler);

    Model().SetFinishMultiplier(1);
    Model().RemoveNodeScaleEffects();
    // A shot costs one level and level 1 is the floor, so a creature that arrives at 1 has nothing
    // to shoot with.
    if (Level().CurrentSnakeLevel() != 1)
        StartThrowMechanic();
}

void CreatureFinishWithPillarsController::Dispose()
{
    View().Dispose();
    _snakeEffects.StopReversedProjectilesEffects();
    _subscriptions.Clear();
    _obstacleDetection.Clear();
}

// The order matters: input moves the creature, the model then lays its nodes, and the view,
// triggers and limbs read the result. The finished mesh is applied in LateUpdate.
void CreatureFinishWithPillarsController::Update()
{
    Vector3 movement;
    const bool isRunning = _inputHandler.HandleInput(movement);
    if (isRunning)
        _movementApplier->ApplyMovement(movement);
    // Slow motion holds only the head back: the body grows at its usual pace during the mini-game.
    Model().Simulate(engine::Time::UnscaledDeltaTime());
    View().UpdateView(Model().Nodes(), Model().GetHeadUpVector(), isRunning);
    _triggers->UpdatePosition(Body().Creature().Position());
    _triggers->UpdateDirection(Model().Direction());
    Body().LimbsSystem().UpdateLimbPairs(isRunning);
}

void CreatureFinishWithPillarsController::LateUpdate()
{
    View().ApplyMeshChanges();
}

void CreatureFinishWithPillarsController::EmitMoneyParticles()
{
    _moneyEmmiter->EmitMoney(View().Head().UpwardEffectRoot());
}

void CreatureFinishWithPillarsController::StartThrowMechanic()
{
    // The first bullet leaves the mouth when its bulge gets there.
    const float delay = _snakeEffects.GetEffectTimeGoingThroughSnake();
    _thrower->Initialize(Service<ICoroutineRunnerService>(), _arguments.SecondFinishConfig,
                         View().Head().BulletSpawnRoot(), delay);
    _thrower->StartThrow();
    _snakeEffects.StartReversedProjectilesEffects();
    // The mouth opens after the same delay that the thrower gets, so the two stay in step. The
    // link drops the call if the creature is disabled first.
    _openMouthDelay = engine::Tween::DelayedCall(this, delay, [this] {
                          View().OpenMouth();
                      }).SetLink(Body().Creature(), engine::Link::KillOnDisable);
}

// Undoes StartThrowMechanic, and may also come before the mouth has opened or when no shooting was
// started.
void CreatureFinishWithPillarsController::StopThrowMechanic()
{
    _thrower->StopThrow();
    _snakeEffects.StopReversedProjectilesEffects();
    Model().RemoveNodeScaleEffects();
    // Killed before the mouth is closed, since a pending call would open it again afterwards.
    _openMouthDelay.Kill();
    View().CloseMouth();
}

void CreatureFinishWithPillarsController::OnBulletThrowed_Handler()
{
    // Each throw event takes one level, so a creature at level 4 pays for three: 3, 2, then 1,
    // where OnLevelChanged_Handler stops the thrower.
    Level().ChangeSnakeLevel(-1, {.isDelayed = true});
    Model().SetEffectsActive(true);
}

void CreatureFinishWithPillarsController::OnLevelChanged_Handler(int level)
{
    Body().LimbsSystem().RefreshPairsScale(ScaleChange::Eased);
    if (level == 1) {
        StopThrowMechanic();
        // The handle keeps a second speed-up from starting beside the first. BlockSpeedIncreasing
        // counts only up to this point and does not end a wait that has begun.
        if (!_speedUpRoutine && _canIncreaseSpeed)
            _speedUpRoutine = Service<ICoroutineRunnerService>().StartCoroutine(SpeedUp());
    }
    OnCreatureLevelChanged.Raise(level);
}

engine::Routine CreatureFinishWithPillarsController::SpeedUp()
{
    // Level 1 is reached when the last shot is paid for, while its bullets may still be flying.
    co_await engine::Until([this] { return _thrower->AreAllBulletsReachTarget(); });
    co_await engine::Seconds(SPEED_UP_DELAY);
    const SecondFinishConfig& config = *_arguments.SecondFinishConfig;
    Body().Movement().IncreaseSnakeSpeed(config.SnakeSpeedMultiplierAfterAllBulletsShooted, config.AccelerationSpeed);
}

void CreatureFinishWithPillarsController::OnSnakeDied_Handler()
{
    Model().SetEffectsActive(false);
    SetInputActive(false);
    OnCreatureDied.Raise();
}

void CreatureFinishWithPillarsController::OnDetectObstacle_Handler(Vector3 direction, Vector3 closestPoint)
{
    // For a push of unit length, one about 37 degrees off straight back gives 0.8 and ends the
    // run. One about 53 degrees off gives 0.6 and only knocks the creature aside.
    if (engine::Dot(direction, engine::Vec::Back) >= HEAD_ON) {
        StopAtPillar();
        return;
    }
    Service<VfxService>().SpawnEffectToPosition(Constants::Effects::HIT, closestPoint).Play();
    Service<VibrationService>().Vibrate(VibrationPlaceType::ObstaclesHit);
    PushSnakeBehaviour push(direction, Body().MovementConfig(), *Body().GetCreatureConfig(), Body().Movement());
    push.Initialize();
    push.Behave();
}

void CreatureFinishWithPillarsController::StopAtPillar()
{
    // Comes first, so that further contacts with the pillar cannot end the run again.
    _obstacleDetection.Clear();
    Service<CameraService>().ForceSetCameraToLevel(Level().CurrentSnakeLevel() + LEVEL_TO_ADD_FOR_CAMERA_OFFSET);
    _arguments.OnObstacleCollisionCallback();
    Level().SetLevelPlaneActive(false);
    StopThrowMechanic();
    SetInputActive(false);
    // Comes last, so that the receiver finds the shooting and the input already off. False tells
    // it that the run was not fully completed.
    _arguments.OnFinishCompletedCallback(false);
}

void CreatureFinishWithPillarsController::OnMovementOffered_Handler(const std::shared_ptr<ISnakeMovement>& movement)
{
    // Offers of other kinds, and null, are ignored. The kind is also what the static_cast below
    // relies on: a movement that reports Pipe must be a RotationMovement.
    if (movement && movement->Kind() == SnakeMovementKind::Pipe) {
        Body().Movement().RunMovementModifier(movement);
        // This is the body's radius at its current scale: a diameter of 0.5 and a multiplier of
        // 1.2 give 0.3.
        static_cast<RotationMovement&>(*movement).Initialize(Model().NodeScaleMultiplier() * 0.5f *
                                                             Body().GetCreatureConfig()->Body.Diameter);
    }
}

// Null, or a movement that is neither steered nor a push, turns the position effects off and
// leaves the applier as it was. A plain push turns them on but also keeps the applier.
void CreatureFinishWithPillarsController::OnSnakeMovementChanged_Handler(ISnakeMovement* movement)
{
    const bool isOnGround = movement && movement->IsSteeredOrPushed();
    Model().SetActivePositionEffects(isOnGround);
    if (isOnGround && movement->Kind() == SnakeMovementKind::BackwardPush) {
        _movementApplier = std::make_unique<SmoothBackwardMovementApplier>(Body().Creature(), Model());
        Model().SetMovement(SnakeMovementType::BackwardPushSnakeMovement);
    } else if (isOnGround && movement->Kind() != SnakeMovementKind::Push) {
        // Any other ground movement brings back the forward applier, which is how the creature
        // recovers after a backward push.
        UseForwardApplier();
        Model().SetEffectsActive(true);
        Model().SetMovement(SnakeMovementType::BaseSnakeMovement);
    }
}

void CreatureFinishWithPillarsController::UseForwardApplier()
{
    _movementApplier = std::make_unique<ForwardMovementApplier>(*_arguments.Follow, Body().Creature(), Model());
}

} // namespace game
