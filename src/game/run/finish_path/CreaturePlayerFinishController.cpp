/*
 * Moves the player's creature from preparation to the ride along the finish path. Init starts the
 * preparation, its completion handler builds the ride model, and the model's callback stops this
 * controller and then informs the caller.
 */
#include "game/run/finish_path/CreaturePlayerFinishController.h"

#include "game/config/CreatureConfig.h"
#include "game/config/FinishConfig.h"
#include "game/creature/sensors/CreatureTriggers.h"
#include "game/run/finish_path/FinishCreatureModel.h"
#include "game/run/level/CreaturePlayerController.h"

namespace game {

// The length is taken before the ride begins: 20 nodes spaced 0.3 apart make 6. It reads the base
// class's body, as the arguments have been moved from by then.
CreaturePlayerFinishController::CreaturePlayerFinishController(ControllerArguments arguments)
    : FinishRideController(arguments.BasePlayerController), _arguments(std::move(arguments)),
      _originalLength(_body.GetCreatureConfig()->General.NodeDistance * float(_body.Model().NodesCount()))
{
    _body.Creature().RequireComponent<CreatureTriggers>().Dispose();
}

void CreaturePlayerFinishController::Init()
{
    StartPreparation(*_arguments.FinishPath, _arguments.FinishConfig->ForwardSpeedMultiplier);
}

void CreaturePlayerFinishController::OnPrepareCompeted_Handler()
{
    // The model holds a reference to the body's node list, so it moves the creature itself and not
    // a copy.
    StartRide(std::make_shared<FinishCreatureModel>(FinishCreatureModel::ModelArguments{
        .Nodes = _body.Model().Nodes(),
        .OriginalLength = _originalLength,
        .FinishPath = _arguments.FinishPath,
        .CreatureConfig = _body.GetCreatureConfig(),
        .MovementConfig = _body.MovementConfig(),
        .FinishConfig = _arguments.FinishConfig,
        .CamerasController = _arguments.CamerasController,
        .CompleteCallback = [this](bool hasChest) { OnFinishMoveCompleted_Handler(hasChest); },
        .FinishMultiplierCallback = _arguments.FinishMultiplierCallback,
        .OnLastPlatformCallback = _arguments.OnLastPlatformCallback,
    }));
}

void CreaturePlayerFinishController::OnFinishMoveCompleted_Handler(bool hasChest)
{
    Stop();
    _arguments.CompleteCallback(hasChest);
}

} // namespace game
