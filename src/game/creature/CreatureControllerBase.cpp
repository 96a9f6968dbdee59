/*
 * Drives a creature on the track frame by frame and turns what it touches into changes of its
 * level, model and movement. Update applies the input, steps the model and then lets the creature
 * follow it. Collisions and triggers arrive between those steps through the handlers, which act on
 * the same level, model and limbs. Init must run before the limbs can be refreshed, and a derived
 * constructor must have set the input handler before Update.
 */
#include "game/creature/CreatureControllerBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/common/Constants.h"
#include "game/creature/FoodType.h"
#include "game/creature/behaviours/PushSnakeBehaviour.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/creature/model/UpVectorResolvers.h"
#include "game/creature/movement/FinishRotation.h"
#include "game/creature/movement/RotationMovement.h"
#include "game/creature/sensors/CreatureTriggers.h"
#include "game/creature/sensors/IFood.h"
#include "game/creature/sensors/IGate.h"
#include "game/creature/view/CreatureHead.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"

namespace game {

using engine::Vector3;

namespace {

constexpr Vector3 PLUS_ONE_OFFSET{0, 0, -0.3f};
// Multiplied by the model's node scale, so the effect grows with the creature: a multiplier of 2
// gives a size of 1.3.
constexpr float PLUS_ONE_SIZE = 0.65f;

} // namespace

CreatureControllerBase::CreatureControllerBase(std::shared_ptr<CreatureMovementConfig> movementConfig,
                                               std::shared_ptr<CreatureConfig> creatureConfig,
                                               engine::GameObject& creature, engine::GameObject& followTransform)
    : CreatureControllerCore(GameType::Marovane, std::move(movementConfig), std::move(creatureConfig), creature,
                             followTransform, creature)
{
    // The order matters: the level keeps working with the view, and the eat handler needs the
    // view's head. That is also why the handler is an optional, filled here and not in the
    // initializer list.
    _view = std::make_unique<CreatureView>(creature, _creatureConfig, *_coroutineRunner);
    _level = std::make_unique<CreatureLevel>(_creatureConfig, _model, *_view, creature);
    _eatEnemySnakeHandler.emplace(*this, _view->Head(), *_vfxService);
}

void CreatureControllerBase::Init()
{
    InitializeBody();
    // The saved length level is requested without delay, before the limbs are initialized from the
    // model.
    _level->ChangeSnakeLevel(TinyPlayerData::LengthLevel(), {.isDelayed = false});
    _limbSystem->Initialize(_model, _creatureConfig);
}

void CreatureControllerBase::SubscribeToEvents()
{
    CreatureControllerCore::SubscribeToEvents();
    _subscriptions.Add(_triggers->OnSnakeEnemy.Subscribe(this, &CreatureControllerBase::OnSnakeEnemy_Handler));
}

void CreatureControllerBase::Update()
{
    Vector3 movement;
    // There are three cases: input is applied as it comes, no input applies a zero movement, and
    // no input while being sucked in applies nothing.
    if (_inputHandler->HandleInput(movement))
        _movementApplier->ApplyMovement(movement);
    else if (!IsBeingSuckedIn()) // That applier takes a position, and would put the tail at the origin.
        _movementApplier->ApplyMovement(engine::Vec::Zero);

    // Runs after the movement is applied and before FollowModel, which takes the head's up vector
    // from the stepped model.
    _model.Simulate(engine::Time::DeltaTime(), false);
    // The squared length is enough to tell whether there was movement, and needs no square root.
    FollowModel(_model.GetHeadUpVector(), engine::SqrLength(movement) != 0);
}

void CreatureControllerBase::HandleTrigger(engine::Collider& other)
{
    if (IGate* gate = other.GetComponent<IGate>()) {
        // The gate changes the level first; its feedback plays afterwards.
        gate->Execute(*_level);
        PlayGateFeedback(*gate, other.Host());
    }
}

void CreatureControllerBase::HandleEat(engine::Collider& other)
{
    IFood* food = other.GetComponent<IFood>();
    if (!food)
        return;

    // The level change goes through the queue, unlike the one in Init. It is handed over before
    // the scale effect below asks for the length and level.
    _level->ChangeSnakeLevel(food->LevelToAdd(), {.putToQueue = true});
    _model.AddNodesScaleEffect(food->GetScaleEffect(_model.Length(), _level->CurrentSnakeLevel()));
    _vibrationService->Vibrate(VibrationPlaceType::Blobs);

    engine::GameObject& anchor = _view->Head().UpwardRightEffectRoot();
    // The effect starts at the head's anchor, shifted by -0.3 along z, and is then constrained to
    // the anchor so that it moves with the head.
    _vfxService->SpawnEffectToPosition(Constants::Effects::PLUS_ONE, anchor.Position() + PLUS_ONE_OFFSET)
        .SetParentConstraint(anchor)
        .SetSize(_model.NodeScaleMultiplier() * PLUS_ONE_SIZE, SizeBasis::OwnSize)
        .Play();
    food->DisableModelAndPlayEffect();

    // Food can be eaten before Init has set up the limbs, so the refresh is guarded. It renews the
    // limb pairs' references to body nodes after the level change.
    if (_limbSystem->IsInitialized())
        _limbSystem->RefreshPairsReferencesNodes();
    // Raised last, so listeners run after the level change has been issued and the food disabled.
    OnFoodEaten.Raise(FoodType::Blob);
}

void CreatureControllerBase::OnSnakeEnemy_Handler(IEnemySnake& enemy, int bittenPartIndex)
{
    // The event is raised from the callback, so the handler decides when the bite counts as eaten.
    _eatEnemySnakeHandler->SetSnakeBehaviour(enemy, bittenPartIndex, [this] { OnFoodEaten.Raise(FoodType::Snake); });
}

void CreatureControllerBase::OnDetectObstacle_Handler(Vector3 direction, Vector3 closestPoint)
{
    CreatureControllerCore::OnDetectObstacle_Handler(direction, closestPoint);
    // The push lives only for this call, so it has to do its work on the movement within
    // Initialize and Behave.
    PushSnakeBehaviour push(direction, _movementConfig, *_creatureConfig, _movement);
    push.Initialize();
    push.Behave();
}

void CreatureControllerBase::SnakeTriggers_OnSnakeMovementChanged(std::shared_ptr<ISnakeMovement> movement)
{
    // While the creature is being sucked in, the change is dropped before the base class sees it,
    // even when the new movement is null.
    if (IsBeingSuckedIn())
        return;
    CreatureControllerCore::SnakeTriggers_OnSnakeMovementChanged(movement);

    // A null movement has been passed to the base class by now, but it offers no points to build a
    // resolver from, so the present one stays.
    if (!movement)
        return;
    if (movement->Kind() == SnakeMovementKind::Pipe) {
        // The cast is unchecked and relies on Kind() naming the concrete class. A new class that
        // reports Pipe must derive from RotationMovement.
        auto& pipe = static_cast<RotationMovement&>(*movement);
        _model.SetUpVectorResolver(std::make_unique<PlaneUpVectorResolver>(
            pipe.TargetPosition(), pipe.MainPoint().Position(), pipe.ExitPoint().Position(), AxisType::Z));
        _limbSystem->SetHardLookDirection(true);
        // Undoes both settings made for the pipe: the hard look direction and the plane resolver.
        pipe.OnComplete.Subscribe(this, [this] {
            _limbSystem->SetHardLookDirection(false);
            _model.SetUpVectorResolver(std::make_unique<DefaultNodeUpVectorResolver>());
        });
    } else if (movement->Kind() == SnakeMovementKind::FinishRotation) {
        // The entry point fills the first two arguments, and the axis comes from the movement
        // where the pipe fixes Z. No completion hook is set in this branch, so the resolver stays
        // until something replaces it.
        const auto& body = static_cast<const FinishRotation&>(*movement);
        const Vector3 entry = body.EntryPoint().Position();
        _model.SetUpVectorResolver(
            std::make_unique<PlaneUpVectorResolver>(entry, entry, body.ExitPoint().Position(), body.GetAxisType()));
    }
}

} // namespace game
