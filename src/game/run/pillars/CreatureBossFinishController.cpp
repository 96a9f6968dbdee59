/*
 * Takes over the body of the pillars controller, has it led to the boss's path, and then rides
 * that path with a BossFinishCreatureModel. Init starts the preparation, whose end builds the
 * model and tells listeners. The model's completion callback reports the defeat and stops the
 * ride.
 */
#include "game/run/pillars/CreatureBossFinishController.h"

#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/SecondFinishConfig.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/pillars/BossFinishCreatureModel.h"
#include "game/run/pillars/CreatureFinishWithPillarsController.h"

namespace game {

CreatureBossFinishController::CreatureBossFinishController(ControllerArguments arguments)
    : FinishRideController(arguments.PlayerControllerBase.Body()), _arguments(std::move(arguments))
{}

void CreatureBossFinishController::Init()
{
    // The ride takes its speed from the value at 1 of this same curve.
    StartPreparation(*_arguments.FinishPath, _arguments.FinishConfig->ForwardSpeedMultiplier);
}

void CreatureBossFinishController::OnPrepareCompeted_Handler()
{
    StartRide(std::make_shared<BossFinishCreatureModel>(BossFinishCreatureModel::ModelArguments{
        .Nodes = _body.Model().Nodes(),
        .FinishPath = _arguments.FinishPath,
        .NodeDistance = _body.GetCreatureConfig()->General.NodeDistance,
        .ForwardSpeed = _body.MovementConfig()->ForwardSpeed,
        .FinishConfig = _arguments.FinishConfig,
        .CamerasController = _arguments.CamerasController,
        .CompleteCallback = engine::Bind(this, &CreatureBossFinishController::OnBossDefeated_Handler),
        .Snake = _body.Creature(),
    }));
    _body.Level().SetLevelPlaneActive(false);
    // This has to follow StartRide, because listeners read Model() and subscribe to its states.
    OnPreparationComplete.Raise();
}

void CreatureBossFinishController::OnBossDefeated_Handler()
{
    // The result is reported before the ride is stopped, so the callback still runs with this
    // controller in place.
    _arguments.OnBossDefeatedCallback(true);
    Stop();
}

} // namespace game
