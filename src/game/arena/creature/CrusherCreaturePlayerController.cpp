/*
 * Runs the steered creature frame by frame: input gives a step, the step moves the creature, the
 * model is simulated, and the view follows the result. It also answers arena upgrades with an
 * effect above the head.
 */
#include "game/arena/creature/CrusherCreaturePlayerController.h"

#include "engine/core/Time.h"
#include "game/common/Constants.h"
#include "game/creature/view/CreatureHead.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/IInputService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"

namespace game {

CrusherCreaturePlayerController::CrusherCreaturePlayerController(
    std::shared_ptr<CreatureConfig> creatureConfig, std::shared_ptr<CreatureMovementConfig> movementConfig,
    std::shared_ptr<const CrusherCreatureMovementConfig> crusherMovementConfig, engine::GameObject& snake,
    engine::GameObject& follow, CreatureType creatureType)
    : CrusherCreatureControllerBase(creatureType, std::move(movementConfig), std::move(creatureConfig), snake, follow),
      _inputService(Service<IInputService>()), _inputHandler(*_inputService, std::move(crusherMovementConfig))
{}

std::unique_ptr<IMovementApplier> CrusherCreaturePlayerController::GetMovementApplier()
{
    // Called from the base's Init, by which time the model and the follow object exist.
    return std::make_unique<CrusherForwardMovementApplier>(*_followTransform, *_creature, _model);
}

bool CrusherCreaturePlayerController::IsMoving() const
{
    return _inputService->IsMoving();
}

void CrusherCreaturePlayerController::Update()
{
    engine::Vector3 movement;
    // The handler gets the last heading and reports through its result whether there is a step to
    // take. Without one Move is skipped, so the heading is kept for the next touch.
    if (_inputHandler.HandleInput(_lastDirection, movement))
        Move(movement);
    // Simulated even when the creature stands still, and before FollowModel, which would otherwise
    // work from the previous frame's model.
    _model.Simulate(engine::Time::DeltaTime(), false);
    FollowModel(_model.GetCrusherUpVector(), movement != engine::Vec::Zero);
}

void CrusherCreaturePlayerController::SubscribeToEvents()
{
    // The base's own subscriptions must be kept, so this adds to them.
    CrusherCreatureControllerBase::SubscribeToEvents();
    _subscriptions.Add(
        TinyPlayerData::OnCrusherUpgraded.Subscribe(this, &CrusherCreaturePlayerController::OnCrusherUpgraded_Handler));
}

void CrusherCreaturePlayerController::OnCrusherUpgraded_Handler()
{
    _vfxService->SpawnEffectToPosition(Constants::Effects::GET_HAT, _view->Head().UpwardEffectRoot().Position()).Play();
}

} // namespace game
